// The app-place level kind (TypeLevel::AppPlace): home screen from
// content/puzzles/appplace.json; builds the inactive "UIAppPlace" widget in the in-game
// panel (a phone wallpaper, four named folders with their spots, and the icon template);
// starting calls UIAppPlace::Init(), which scatters the twelve apps.
#pragma once

#include "engine/core/Fwd.h"

namespace game::puzzles {

class UIAppPlace;
struct HomeScreenLayout;

inline constexpr const char* kAppPlaceRoot = "UIAppPlace";
inline constexpr const char* kAppPlaceFile = "puzzles/appplace.json";

void registerAppPlace(eng::World& world);
UIAppPlace& buildAppPlace(eng::World& world, const HomeScreenLayout& layout);

}  // namespace game::puzzles
