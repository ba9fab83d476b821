/*
 * Deals the apps at random and keeps the record of which folder holds which app. Init fills
 * _mapper and marks the used spots; after that, App::dropOn moves an app by updating the spot
 * flags and calling the add and remove methods, then CheckWin. The flags and _mapper describe the
 * same placement, so a change to one needs the matching change to the other.
 */
#include "game/puzzles/appplace/UIAppPlace.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "game/puzzles/PuzzleWidget.h"
#include "game/puzzles/appplace/App.h"
#include "game/puzzles/appplace/Spot.h"

namespace game::puzzles {

void UIAppPlace::Init(LevelResult result) {
    _result = std::move(result);
    gameObject().setActive(true);
    // Indexing the map creates the missing entry, so a folder that receives no app still has an
    // empty list.
    for (int f = 0; f < kFolders; ++f) _mapper[f];
    eng::Random& random = world().random();
    std::vector<int> pool(_allIcons.size());
    for (std::size_t i = 0; i < pool.size(); ++i) pool[i] = int(i);
    std::vector<int> pictures;
    // Drawn indices leave the pool, which keeps the pictures distinct: from 0, 1, 2, 3 a draw at
    // position 1 takes 1 and leaves 0, 2, 3.
    for (int p = 0; p < kPictures && !pool.empty(); ++p) {
        int k = random.range(0, int(pool.size()));
        pictures.push_back(pool[std::size_t(k)]);
        pool.erase(pool.begin() + k);
    }
    // A copy, because dealing erases from it while _spots must keep its order for CheckNearSpot.
    std::vector<Spot*> free = _spots;
    for (int p = 0; p < int(pictures.size()); ++p)
        for (int i = 0; i < kCopies && !free.empty(); ++i) {
            int k = random.range(0, int(free.size()));
            Spot& spot = *free[std::size_t(k)];
            spot.IsHaveApp = true;
            App& app = _appSample(gameObject());
            app.transform().setPosition(spot.transform().position());
            const int picture = pictures[std::size_t(p)];
            app.Init(spot, _allIcons[std::size_t(picture)], picture, *this);
            app.gameObject().setName("App_" + std::to_string(i + kCopies * p));
            apps_.push_back(&app);
            _mapper[spot.FolderID()].push_back(&app);
            free.erase(free.begin() + k);
        }
}

void UIAppPlace::AddAppInFolder(App& app, int folder) { _mapper[folder].push_back(&app); }

void UIAppPlace::RemoveAppInFolder(App& app, int folder) {
    auto& list = _mapper[folder];
    list.erase(std::remove(list.begin(), list.end(), &app), list.end());
}

const std::vector<App*>& UIAppPlace::AppsIn(int folder) const {
    static const std::vector<App*> kNone;
    auto it = _mapper.find(folder);
    return it == _mapper.end() ? kNone : it->second;
}

// The first match in list order wins, even if a later spot is nearer. The limit of 0.15 world
// units equals 28.8 canvas units.
Spot* UIAppPlace::CheckNearSpot(eng::Vec3 curPos) const {
    for (Spot* s : _spots)
        if (!s->IsHaveApp && panelDistance(curPos, s->transform().position()) <= kDropDistance) return s;
    return nullptr;
}

void UIAppPlace::CheckWin() {
    for (auto& [folder, apps] : _mapper) {
        if (apps.size() != 0 && apps.size() != std::size_t(kCopies)) return;
        for (App* a : apps)
            if (a->Picture() != apps.front()->Picture()) return;
    }
    _result.win();
}

}  // namespace game::puzzles
