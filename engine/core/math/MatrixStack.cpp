/*
 * Keeps the matrix stacks in one static array and routes the engine-wide calls to the one that
 * `selected` points at. That pointer also tells whether set-up has happened: while it is null, the
 * next use gives each stack an identity and selects the first. A stack's `top` points into its own
 * vector, so whatever resizes the vector must set `top` anew.
 */
#include "engine/core/math/MatrixStack.h"

#include <array>

namespace tib {
namespace {

constexpr int initialRoom = 30;
constexpr int roomIncrement = 50;

std::array<ccMat4Stack, 3> stacks;
/// Null until the stacks are set up.
ccMat4Stack* selected = nullptr;

ccMat4Stack& selectedStack() {
  if (!selected) ccMatrixStackLazyInit();
  return *selected;
}

ccMat4Stack* stackOf(MatrixMode mode) {
  ccMatrixStackLazyInit();
  // The subtraction is unsigned, so a number below `modelView` wraps to a huge index and fails the
  // same test as one too high: 5890 gives 2, 5887 gives null.
  const size_t index = static_cast<size_t>(mode) - static_cast<size_t>(MatrixMode::modelView);
  return index < stacks.size() ? &stacks[index] : nullptr;
}

void setRoom(ccMat4Stack& stack, int room) {
  stack.capacity = room;
  stack.items.resize(room);
}

}  // namespace

void matrixStackInit(ccMat4Stack& stack) {
  matrixStackRelease(stack);
  setRoom(stack, initialRoom);
}

void matrixStackPush(ccMat4Stack& stack, const kmMat4& m) {
  // Needs a stack that has been set up. The copy comes before the growth because `m` may be this
  // stack's own top, which resizing can move. Growing as soon as the last slot fills, at 30 and
  // then at 80, leaves a slot free for the next push.
  stack.items[stack.count++] = m;
  if (stack.count == stack.capacity) setRoom(stack, stack.capacity + roomIncrement);
  stack.top = &stack.items[stack.count - 1];
}

void matrixStackPop(ccMat4Stack& stack) {
  if (stack.count > 0) --stack.count;
  stack.top = stack.count > 0 ? &stack.items[stack.count - 1] : nullptr;
}

void matrixStackRelease(ccMat4Stack& stack) { stack = {}; }

void ccMatrixStackLazyInit() {
  if (selected) return;
  for (ccMat4Stack& stack : stacks) {
    matrixStackInit(stack);
    matrixStackPush(stack, identityMatrix);
  }
  selected = &stacks.front();
}

void ccMatrixStackReleaseAll() {
  for (ccMat4Stack& stack : stacks) matrixStackRelease(stack);
  selected = nullptr;
}

void ccMatrixStackSelectMode(MatrixMode mode) {
  if (ccMat4Stack* stack = stackOf(mode)) selected = stack;
}

void ccMatrixStackCopyTop(MatrixMode mode, kmMat4& out) {
  if (const ccMat4Stack* stack = stackOf(mode)) out = *stack->top;
}

void ccMatrixStackPush() {
  ccMat4Stack& stack = selectedStack();
  matrixStackPush(stack, *stack.top);
}

void ccMatrixStackPop() {
  // Stopping at one matrix keeps `top` non-null for the calls that write through it.
  if (ccMat4Stack& stack = selectedStack(); stack.count > 1) matrixStackPop(stack);
}

void ccMatrixStackLoadIdentity() { ccMat4SetIdentity(*selectedStack().top); }

void ccMatrixStackMultiply(const kmMat4& m) {
  kmMat4& top = *selectedStack().top;
  ccMat4Multiply(top, top, m);
}

void ccMatrixStackTranslate(float x, float y, float z) {
  kmMat4 translation;
  ccMatrixStackMultiply(ccMat4MakeTranslation(translation, x, y, z));
}

}  // namespace tib
