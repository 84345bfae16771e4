#pragma once

#include <cstdint>

// The program's colours as read back, 0xRRGGBB.
inline constexpr uint32_t kBlack = 0x000000;         // the background
inline constexpr uint32_t kWhite = 0xFFFFFF;         // the particles
inline constexpr uint32_t kOverlayColor = 0xFF0080;  // the status text
