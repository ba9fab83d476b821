/*
 * Resolves an avatar index; the empty check comes first because front() needs an element.
 */
#include "game/chat/AvatarConfig.h"

namespace game {

eng::Sprite AvatarConfig::GetAvatar(int id) const {
    if (_allAvatars.empty()) return {};
    if (id < 0 || std::size_t(id) >= _allAvatars.size()) return _allAvatars.front();
    return _allAvatars[std::size_t(id)];
}

}  // namespace game
