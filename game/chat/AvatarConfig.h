// The avatar pictures that conversations name by index ("yourPhoto", "otherPhoto"). One
// per world, reached through AvatarConfig::I(); filled from content/characters.json.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/flow/Singleton.h"

namespace game {

class AvatarConfig : public Singleton<AvatarConfig> {
public:
    std::vector<eng::Sprite> _allAvatars;  // index 0 is the fallback

    // _allAvatars[id], or avatar 0 when `id` is past the end (or negative). An empty list
    // gives an empty sprite, which draws nothing.
    eng::Sprite GetAvatar(int id) const;
};

}  // namespace game
