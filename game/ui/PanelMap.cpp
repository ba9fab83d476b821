/*
 * Lays the current level out on a page of stations, pays a timed reward and decides where the
 * player goes next. Opening activates the panel, fills the stations and places the marker. The
 * next button then reads the win counter of the current kind to choose between a reload and the
 * special-level offer.
 */
#include "game/ui/PanelMap.h"

#include "engine/base/Saturating.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/IAdsManager.h"
#include "game/flow/LevelInfoSO.h"
#include "game/flow/Services.h"
#include "game/flow/IProgressRecord.h"
#include "game/ui/PanelFeedback.h"
#include "game/ui/PanelSpecialLevel.h"
#include "game/ui/UIManager.h"

namespace game::ui {

void PanelMap::ActiveMe(Callback callBack) {
    PanelBase::ActiveMe(std::move(callBack));
    Init();
    startRoutine(IE_AddFollower());
    if (auto* ads = findService<IAdsManager>(world())) ads->LoadBanner();
}

void PanelMap::Init() {
    GamePlayManager* m = GamePlayManager::I();
    const int cur = m ? m->LEVEL() : 0;
    const int n = int(_uiItemLevels.size());
    if (n == 0) return;
    // With 20 stations and LEVEL 23, the page is 1, the stations stand for levels 20 to 39 and the
    // marker goes to index 3.
    const int page = int(std::floor(float(cur) / float(n)));
    for (int i = 0; i < n; ++i) {
        const bool special = i != 0 && i % 10 == 0;
        const std::size_t entry = std::size_t(i / 10);
        // Index 10 uses entry 1; a special station without an entry gets the ordinary background
        // but is still initialised as special.
        const eng::Sprite& bg =
            special && entry < _othersBGLevelItems.size() ? _othersBGLevelItems[entry] : _defaulBGLevelItem;
        if (UIItemLevel* item = _uiItemLevels[std::size_t(i)].get()) item->Init(bg, special, page * n + i, cur);
    }
    UIItemLevel* target = _uiItemLevels[std::size_t(cur % n)].get();
    if (!target || !_currentLevel) return;
    // The panel may have been hidden until now: bring the stations' positions up to date.
    if (auto* rt = gameObject().getComponent<eng::RectTransform>(); rt && rt->canvas()) rt->canvas()->updateLayout();
    _currentLevel->transform().setPosition(target->transform().position());
}

eng::Routine PanelMap::IE_AddFollower() {
    co_await eng::WaitSeconds{kRewardDelay};
    if (GamePlayManager* m = GamePlayManager::I()) m->SetCOIN(eng::saturatingAdd(m->COIN(), std::int64_t(kReward)));
}

void PanelMap::Next_OnClick() {
    if (!takeTransition()) return;
    CheckReload();
    clickHaptic();
    clickSound();
    requestInterstitial(world(), false);
}

void PanelMap::CheckReload() {
    GamePlayController* c = GamePlayController::I();
    IProgressRecord* record = findService<IProgressRecord>(world());
    if (!c || !c->LevelInfo || !record) return;
    // A missing counter reads as 0, which is even: 3 reloads, while 0 or 4 leads to the offer.
    const int count = record->FindLevelByGameType(int(c->LevelInfo->TypeLevel)).value_or(0);
    if (count % 2 != 0) {
        reloadGame();
        return;
    }
    // The medium rectangle is hidden before the offer is shown.
    if (auto* ads = adsMediation(world())) ads->HideMRec();
    if (UIManager* ui = UIManager::I()) ui->Show<PanelSpecialLevel>({});
}

}  // namespace game::ui
