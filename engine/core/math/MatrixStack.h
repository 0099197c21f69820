#pragma once

#include <vector>

#include "engine/core/math/Matrix.h"

// The three engine-wide matrix stacks through which transforms reach the shaders. Each is set up with an
// identity on first use, and that bottom matrix is never popped.

namespace tib {

/// A stack of matrices that grows and never shrinks, so a steady frame allocates nothing.
struct ccMat4Stack {
  int capacity = 0;
  int count = 0;
  kmMat4* top = nullptr;
  std::vector<kmMat4> items;
};

void matrixStackInit(ccMat4Stack& stack);
void matrixStackPush(ccMat4Stack& stack, const kmMat4& m);
void matrixStackPop(ccMat4Stack& stack);
void matrixStackRelease(ccMat4Stack& stack);

/// Numbered as GL numbers them. Any other value is ignored.
enum class MatrixMode { modelView = 5888, projection = 5889, texture = 5890 };

void ccMatrixStackLazyInit();
void ccMatrixStackReleaseAll();
void ccMatrixStackSelectMode(MatrixMode mode);
void ccMatrixStackCopyTop(MatrixMode mode, kmMat4& out);

// These act on the selected stack, at first the model-view stack.

void ccMatrixStackPush();
void ccMatrixStackPop();
void ccMatrixStackLoadIdentity();
void ccMatrixStackMultiply(const kmMat4& m);
void ccMatrixStackTranslate(float x, float y, float z);

}  // namespace tib
