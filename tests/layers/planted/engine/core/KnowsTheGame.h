// Planted for the layer check's own test: the engine including the game.
#include "game/flow/GamePlayManager.h"
