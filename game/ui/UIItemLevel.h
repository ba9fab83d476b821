// One station of the level map: its background, its level number (shown only while the
// level is still to come and the station is not special) and the passed mark.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::ui {

class UIItemLevel : public eng::Component {
public:
    eng::Handle<eng::Image> _imgMain;
    eng::Handle<eng::Text> _tmpLevel;
    eng::Handle<eng::GameObject> _goPass;

    // `myLevel` is this station's level (0-based), `curLevel` the next level to play.
    void Init(const eng::Sprite& iconMain, bool isSpecial, int myLevel, int curLevel);
};

}  // namespace game::ui
