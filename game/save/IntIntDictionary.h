// The per-kind counters of the save record: level kind (as its integer value) to count.
#pragma once

#include <cstdint>

#include "game/save/SerializedDictionary.h"

namespace game {

class IntIntDictionary : public SerializedDictionary<std::int32_t, std::int32_t> {};

}  // namespace game
