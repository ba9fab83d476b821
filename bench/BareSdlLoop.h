// The reference: a bare SDL frame (poll events, clear, present) on a 540 x 960 software
// renderer, the same target the headless game draws into.
#pragma once

#include <SDL.h>

namespace bench {

class BareSdlLoop {
public:
    BareSdlLoop() {
        SDL_Init(SDL_INIT_VIDEO);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~BareSdlLoop() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        SDL_Quit();
    }
    BareSdlLoop(const BareSdlLoop&) = delete;
    BareSdlLoop& operator=(const BareSdlLoop&) = delete;

    void frame() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer_, 30, 34, 51, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace bench
