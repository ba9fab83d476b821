// Planted for the layer check's own test: a lower engine folder including a higher one.
#include "engine/ui/Canvas.h"
#include "engine/base/Math.h"
