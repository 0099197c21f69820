#pragma once

// The numbers of pickups and effects that were chosen by playing. Lengths are points at tile size 27.

namespace tib::tuning {

// Points.
inline constexpr int coinPoints = 10;
inline constexpr int pineConePoints = 20;
inline constexpr int powerUpPoints = 200;
inline constexpr int prizePoints = 100;
inline constexpr int potPoints = 500;
inline constexpr int miniGamePoints = 1000;
inline constexpr int enemyPoints = 100;

// Power-ups, in frames.
inline constexpr int extraSeconds = 20;
inline constexpr int speedFrames = 600;
inline constexpr int springFrames = 600;
inline constexpr int invincibleFrames = 480;
inline constexpr int gravityFrames = 600;
inline constexpr int magnetFrames = 420;
inline constexpr int duskvaleMagnetFrames = 480;

/// The half width and half height of a pickup's box.
inline constexpr double pickupReach = 9;
inline constexpr double magnetReach = 110;
inline constexpr double magnetSpeed = 6;
inline constexpr double sinkSpeed = 4;

inline constexpr float debrisGravity = 0.4f;
inline constexpr float fastestDebris = 11;
/// The time for one frame of a puff. An acid splash hurts for as long as it plays.
inline constexpr float puffFrameSeconds = 0.04f;

}  // namespace tib::tuning
