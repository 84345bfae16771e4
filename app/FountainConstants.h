#pragma once

// The fountain's tuning, in one place for the app and for the floor programs that measure
// against it.
namespace fountain {
constexpr int kWindowWidth = 1280;  // pixels, as asked of the window system
constexpr int kWindowHeight = 720;
constexpr int kFrameRateCap = 30;            // frames per second
constexpr int kSpawnHeightAboveBottom = 10;  // pixels
constexpr int kParticlesPerUpdate = 3;
constexpr float kMinSpeed = 3.0f;  // pixels per update
constexpr float kMaxSpeed = 6.0f;
constexpr float kLaunchAngle = -90.0f;  // degrees: straight up on screen
constexpr float kLaunchSpread = 20.0f;  // degrees either side
}  // namespace fountain
