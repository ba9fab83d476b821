// Scene wiring of the advertising and remote-configuration managers: one long-lived "Ads"
// object in the scene being built (the persistent managers scene), the notice of the
// interstitial loop, and the flow's service slots (mediation, ads, attribution) that are
// still empty. Without the vendor services the slots are filled and no manager is made,
// so bare test worlds run as before.
#pragma once

#include "engine/core/Fwd.h"

namespace game {

void buildAdsManagers(eng::World& world);

}  // namespace game
