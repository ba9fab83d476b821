// A scene-wide manager with no fields or operations of its own; scenes carry it so that
// later configuration has a home.
#pragma once

#include "game/flow/Singleton.h"

namespace game {

class GameConfigs : public Singleton<GameConfigs> {};

}  // namespace game
