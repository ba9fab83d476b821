// The clean-picture level kind (TypeLevel::CleanPicture): pictures from
// content/puzzles/cleanpicture.json; builds the inactive "UICleanPicture" widget in the
// in-game panel (a title, a framed picture slot holding every picture, inactive, each with
// its dirt spots, and the cheer effect); starting calls UICleanPicture::Init().
#pragma once

#include "engine/core/Fwd.h"

namespace game::puzzles {

class UICleanPicture;
struct CleanPictureLayout;

inline constexpr const char* kCleanPictureRoot = "UICleanPicture";
inline constexpr const char* kCleanPictureFile = "puzzles/cleanpicture.json";

void registerCleanPicture(eng::World& world);
UICleanPicture& buildCleanPicture(eng::World& world, const CleanPictureLayout& layout);

}  // namespace game::puzzles
