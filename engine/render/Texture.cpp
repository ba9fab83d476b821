/*
 * Ties an SDL texture's lifetime to its Texture, whose deleter destroys it.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

namespace eng {

Texture::Texture(SDL_Texture* raw, int width, int height) : tex_(raw), width_(width), height_(height) {}

void Texture::Deleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

}  // namespace eng
