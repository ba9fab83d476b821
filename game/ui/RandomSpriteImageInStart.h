// Shows one picture drawn at random from a list when it first starts (a varied avatar or
// decoration).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game::ui {

class RandomSpriteImageInStart : public eng::Component {
public:
    eng::Handle<eng::Image> _img;
    std::vector<eng::Sprite> _sprites;

protected:
    void start() override {
        if (!_img || _sprites.empty()) return;
        _img->sprite = _sprites[std::size_t(world().random().range(0, int(_sprites.size())))];
    }
};

}  // namespace game::ui
