// A factory held as a data asset, so designers can pick which one a pool uses.
#pragma once

#include "engine/core/AssetRegistry.h"
#include "game/pools/IFactory.h"

namespace game {

template <class T>
class FactorySO : public eng::DataAsset, public IFactory<T> {
public:
    T Create() override = 0;
};

}  // namespace game
