/*
 * Looks characters up by index or draws them at random from the catalogue. The random draws go
 * through the world's generator, so each one advances state shared with the rest of that world.
 */
#include "game/chat/CharacterConfig.h"

#include <string>

#include "engine/platform/Log.h"

namespace game {

CharacterInfo CharacterConfig::Get(int id) const {
    if (_characterInfos.empty()) return {};
    if (id < 0 || std::size_t(id) >= _characterInfos.size()) return _characterInfos.front();
    return _characterInfos[std::size_t(id)];
}

CharacterInfo CharacterConfig::GetRandom() {
    if (_characterInfos.empty()) return {};
    return _characterInfos[std::size_t(world().random().range(0, int(_characterInfos.size())))];
}

std::vector<CharacterInfo> CharacterConfig::GetRandom(int count) {
    if (count > int(_characterInfos.size()))
        eng::log::error("CharacterConfig.GetRandom: " + std::to_string(count) + " characters asked, the catalogue has " +
                        std::to_string(_characterInfos.size()));
    // Drawing from a copy leaves the catalogue whole for later calls.
    std::vector<CharacterInfo> pool = _characterInfos, result;
    // Each drawn record leaves the pool, which keeps the results distinct. With 3 records and a
    // count of 5 the loop stops after 3.
    for (int i = 0; i < count && !pool.empty(); ++i) {
        auto index = std::size_t(world().random().range(0, int(pool.size())));
        result.push_back(std::move(pool[index]));
        pool.erase(pool.begin() + std::ptrdiff_t(index));
    }
    return result;
}

}  // namespace game
