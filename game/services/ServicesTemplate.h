// The "Services" object template: analytics, the platform services' start-up (and with it
// the remote configuration), the social platform, the in-app review prompt and the local
// reminders with their notifications manager. It also fills the flow's analytics and
// review slots, unless a test has filled them first. registerServices() registers the
// template and runs the bootstrap: the game calls it once, before its first scene loads.
#pragma once

#include "engine/core/Fwd.h"

namespace game {

void registerServicesTemplate(eng::World& world);
void registerServices(eng::World& world);

}  // namespace game
