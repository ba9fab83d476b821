// The delete-spam level kind (TypeLevel::DeleteSpam): mails from
// content/puzzles/deletespam.json; builds the inactive "UIMail" widget in the in-game panel
// (a mail app's header and an empty inbox list) with one row template per mail; starting
// calls UIMail::Init(), which fills the inbox.
#pragma once

#include "engine/core/Fwd.h"

namespace game::puzzles {

class UIMail;
struct InboxLayout;

inline constexpr const char* kDeleteSpamRoot = "UIMail";
inline constexpr const char* kDeleteSpamFile = "puzzles/deletespam.json";
inline constexpr float kMailRowHeight = 118;

void registerDeleteSpam(eng::World& world);
UIMail& buildDeleteSpam(eng::World& world, const InboxLayout& layout);

}  // namespace game::puzzles
