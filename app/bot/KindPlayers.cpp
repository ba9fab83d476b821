/*
 * Keeps the list of players, owned here and searched linearly by kind.
 */
#include "app/bot/KindPlayer.h"

#include <algorithm>

namespace bot {

// The player must not be null, as its kind is read first. Replacing destroys the old player, so
// pointers from find() to it dangle.
void KindPlayers::add(std::unique_ptr<KindPlayer> player) {
    auto same = [&](const auto& p) { return p->kind() == player->kind(); };
    players_.erase(std::remove_if(players_.begin(), players_.end(), same), players_.end());
    players_.push_back(std::move(player));
}

KindPlayer* KindPlayers::find(game::TypeLevel kind) const {
    for (const auto& p : players_)
        if (p->kind() == kind) return p.get();
    return nullptr;
}

std::vector<game::TypeLevel> KindPlayers::kinds() const {
    std::vector<game::TypeLevel> out;
    for (const auto& p : players_) out.push_back(p->kind());
    return out;
}

}  // namespace bot
