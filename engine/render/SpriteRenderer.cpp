/*
 * Builds the draw key from sorting order, z and creation stamp.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace eng {

DrawKey SpriteRenderer::drawKey() const { return {sortingOrder, transform().position().z, creation_}; }

}  // namespace eng
