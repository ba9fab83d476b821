// The one palette of the game's screens, so every panel, card and button agrees.
#pragma once

#include "engine/base/Math.h"

namespace game::ui::palette {

inline constexpr eng::Color kBackground = eng::Color::rgb(0xF3F0FA);
inline constexpr eng::Color kCard = eng::Color::rgb(0xFFFFFF);
inline constexpr eng::Color kInk = eng::Color::rgb(0x2D2A40);
inline constexpr eng::Color kMuted = eng::Color::rgb(0x8A86A0);
inline constexpr eng::Color kPrimary = eng::Color::rgb(0x6C5CE7);
inline constexpr eng::Color kSecondary = eng::Color::rgb(0xFF7A90);
inline constexpr eng::Color kGold = eng::Color::rgb(0xFFB627);
inline constexpr eng::Color kGreen = eng::Color::rgb(0x22C38E);
inline constexpr eng::Color kTrack = eng::Color::rgb(0xDCD5F7);
inline constexpr eng::Color kSoft = eng::Color::rgb(0xEEEAFB);
inline constexpr eng::Color kDim = eng::Color::rgb(0x1E1A33, 0.6f);

}  // namespace game::ui::palette
