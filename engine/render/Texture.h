// A picture uploaded to the renderer, owned by value (RAII). Textures are created only by
// Renderer2D and its caches, which count every creation so tests can prove that a steady
// frame makes none.
#pragma once

#include <memory>

struct SDL_Texture;

namespace eng {

class Texture {
public:
    Texture() = default;
    // Takes ownership of `raw` (may be null: an empty texture).
    Texture(SDL_Texture* raw, int width, int height);

    explicit operator bool() const { return tex_ != nullptr; }
    int width() const { return width_; }    // pixels
    int height() const { return height_; }  // pixels
    SDL_Texture* sdl() const { return tex_.get(); }
    // Every pixel fully opaque: drawn without its alpha tint it needs no blending, which on
    // the software renderer is several times cheaper per pixel.
    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

private:
    struct Deleter {
        void operator()(SDL_Texture* t) const;
    };
    std::unique_ptr<SDL_Texture, Deleter> tex_;
    int width_ = 0, height_ = 0;
    bool opaque_ = false;
};

}  // namespace eng
