// The level map, shown one second after a chat level is won: a page of stations with the
// played ones marked passed and a marker on the next level's station, and +10 coins one
// second after it opens. Its next button goes on to the next level, or, when the chat
// kind's win counter is even (every second chat win), opens the special-level offer.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"
#include "engine/render/Sprite.h"
#include "game/ui/PanelBase.h"
#include "game/ui/UIItemLevel.h"

namespace game::ui {

class PanelMap : public PanelBase {
    GAME_PANEL(PanelMap)

public:
    eng::Sprite _defaulBGLevelItem;                 // an ordinary station
    std::vector<eng::Sprite> _othersBGLevelItems;   // entry k: the station at index 10 k (k >= 1)
    eng::Handle<eng::GameObject> _currentLevel;     // the marker
    std::vector<eng::Handle<UIItemLevel>> _uiItemLevels;  // one page, in order

    static constexpr int kReward = 10;
    static constexpr float kRewardDelay = 1.0f;

    void ActiveMe(Callback callBack) override;
    void Init();
    void Next_OnClick();
    void CheckReload();

private:
    eng::Routine IE_AddFollower();
};

}  // namespace game::ui
