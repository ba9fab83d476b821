// Where the flow finds the services it calls but does not own (analytics, attribution,
// the UI manager, the ad managers, the save record): each interface has one slot, a data
// asset of the world, that the scene wiring or a test fills. An empty slot means "no such
// manager": callers skip the call, as the game does when a manager is absent.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/AssetRegistry.h"
#include "engine/core/World.h"

namespace game {

template <class Interface>
class ServiceSlotSO : public eng::DataAsset {
public:
    Interface* get() const { return service_.get(); }
    void install(std::shared_ptr<Interface> s) { service_ = std::move(s); }

private:
    std::shared_ptr<Interface> service_;
};

template <class Interface>
Interface* findService(eng::World& world) {
    return world.assets().get<ServiceSlotSO<Interface>>("service").get();
}

template <class Interface>
void installService(eng::World& world, std::shared_ptr<Interface> service) {
    world.assets().get<ServiceSlotSO<Interface>>("service").install(std::move(service));
}

}  // namespace game
