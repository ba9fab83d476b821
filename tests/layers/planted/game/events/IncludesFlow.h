// Planted for the layer check's own test: a lower game folder including a higher one.
#include "game/flow/TypeLevel.h"
