// Base of the event channels that carry a designer description. A channel stands between
// raisers and listeners, which both hold the same asset; it keeps nothing but its handler
// list and never queues: a raise with no handler is lost.
#pragma once

#include <string>

#include "engine/core/AssetRegistry.h"

namespace game {

class EventChannelBaseSO : public eng::DataAsset {
public:
    std::string description;
};

}  // namespace game
