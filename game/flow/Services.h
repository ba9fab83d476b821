// Where the flow finds the services it calls but does not own (analytics, attribution,
// the UI manager, the ad managers, the save record): one entry per interface in the world's
// services, which the scene wiring or a test fills. A missing entry means "no such
// manager": callers skip the call, as the game does when a manager is absent.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/World.h"

namespace game {

template <class Interface>
Interface* findService(eng::World& world) {
    return world.services().find<Interface>();
}

template <class Interface>
void installService(eng::World& world, std::shared_ptr<Interface> service) {
    world.services().install<Interface>(std::move(service));
}

}  // namespace game
