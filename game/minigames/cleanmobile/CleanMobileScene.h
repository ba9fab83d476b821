// The clean-mobile level kind (TypeLevel::CleanMobile): content from
// content/minigames/cleanmobile.json; builds the inactive "CleanMobile" root: the phone with
// its home screen of app icons and the screen's collider, one inactive layout per dirty
// screen (wallpaper, smudges drawn outside the marks' sprite masks, hidden checkpoints),
// the cleaning mark's template and the sparkle shown when clean. Starting calls
// CleanMobileControl::Init(counter).
//
// Marks and checkpoints meet without pushing: each checkpoint is a dynamic body without
// gravity whose circle collider is a trigger (Box2D needs a dynamic side for a contact),
// and each mark a static trigger circle, so the thousands of marks a level leaves behind
// cost the physics step nothing.
#pragma once

#include "engine/core/Fwd.h"

namespace game {

class CleanMobileControl;
struct CleanScreens;

inline constexpr const char* kCleanMobileRoot = "CleanMobile";
inline constexpr int kMobileLayer = 9;       // the phone screen's collider, the only one rubbed
inline constexpr int kCheckpointLayer = 10;
inline constexpr int kMarkLayer = 11;
inline constexpr int kDirtOrder = 6;         // the smudges' sorting order, the one the marks mask

void registerCleanMobile(eng::World& world);
CleanMobileControl& buildCleanMobile(eng::World& world, const CleanScreens& screens);

}  // namespace game
