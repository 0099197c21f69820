#pragma once

namespace tib {

struct World;

/// What a press of the jump button came to.
enum class JumpKind { none, plain, doubleJump, offWall, rope };

JumpKind startJump(World& world);
void releaseJump(World& world);
/// A held button lengthens the jump.
void holdJump(World& world);
/// The rising half of the arc.
void Jump(World& world);

}  // namespace tib
