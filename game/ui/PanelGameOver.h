// The game-over panel, shown one second after a level is lost: -10 coins one second after
// it opens (the balance may go below zero), the medium rectangle instead of the banner,
// a continue button that passes over the level when a rewarded advertisement grants it,
// and a try-again button that appears only three seconds after the panel opens.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"
#include "game/ui/PanelBase.h"

namespace game::ui {

class PanelGameOver : public PanelBase {
    GAME_PANEL(PanelGameOver)

public:
    eng::Handle<eng::GameObject> _btnTryAgain;

    static constexpr int kPenalty = 10;
    static constexpr float kPenaltyDelay = 1.0f;
    static constexpr float kTryAgainDelay = 3.0f;

    void ActiveMe(Callback callBack) override;
    void Continue_OnClick();
    void Next_OnClick();  // try again

protected:
    void onEnable() override;
    void onDisable() override;

private:
    eng::Routine IE_ShowBtnTryAgain();
    eng::Routine IE_AddFollower();
};

}  // namespace game::ui
