// The charge-the-phone level kind (TypeLevel::ChargeThePhone): content from
// content/minigames/chargethephone.json; builds the inactive "ChargeThePhone" root with one
// inactive layout per maze (walls, the phone with its socket, the plug and its cable);
// starting calls ChargeThePhoneControl::Init(counter).
#pragma once

#include "engine/core/Fwd.h"

namespace game {

class ChargeThePhoneControl;
struct ChargeMazes;

inline constexpr const char* kChargeThePhoneRoot = "ChargeThePhone";

void registerChargeThePhone(eng::World& world);
ChargeThePhoneControl& buildChargeThePhone(eng::World& world, const ChargeMazes& mazes);

}  // namespace game
