// The memorize level kind (TypeLevel::Memorize): layout from content/puzzles/memorize.json;
// builds the inactive "UIMemorize" widget in the in-game panel (a title, the countdown, a
// row of four home slots above a row of four scatter slots, and the four icon pieces);
// starting calls UIMemorize::Init(counter).
#pragma once

#include "engine/core/Fwd.h"

namespace game::puzzles {

class UIMemorize;
struct MemorizeLayout;

inline constexpr const char* kMemorizeRoot = "UIMemorize";
inline constexpr const char* kMemorizeFile = "puzzles/memorize.json";

void registerMemorize(eng::World& world);
UIMemorize& buildMemorize(eng::World& world, const MemorizeLayout& layout);

}  // namespace game::puzzles
