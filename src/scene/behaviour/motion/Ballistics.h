// Vertical motion under gravity, as everything in the dungeon and the town falls.
#pragma once

namespace lodestep {

constexpr float kGravity = 4.0f;  // units per second squared

// Slows `speedY` for one frame and returns the height gained in it.
constexpr float FallStep(float& speedY, float dt, float gravity = kGravity) {
    const float before = speedY;
    speedY -= gravity * dt;
    return (before + speedY) * 0.5f * dt;
}

// The upward speed of an arc that lands on level ground after `seconds`.
constexpr float LaunchSpeedFor(float seconds) {
    return seconds * kGravity * 0.5f;
}

}  // namespace lodestep
