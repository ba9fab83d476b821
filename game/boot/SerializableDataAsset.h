// Base of data assets that carry a stable designer-set identifier. Nothing in the game
// reads it; it is kept so that records can be told apart in content.
#pragma once

#include <string>

#include "engine/core/AssetRegistry.h"

namespace game {

class SerializableDataAsset : public eng::DataAsset {
public:
    const std::string& Guid() const { return _guid; }
    std::string _guid;
};

// A data asset with free designer text; base of the scene records.
class DescriptionBaseSO : public SerializableDataAsset {
public:
    std::string description;
};

}  // namespace game
