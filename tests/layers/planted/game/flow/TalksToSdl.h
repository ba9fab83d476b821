// Planted for the layer check's own test: the game including SDL, Box2D and POSIX headers.
#include <SDL.h>
#include <box2d/box2d.h>
#include <unistd.h>
#include <vector>
#include "engine/core/World.h"
