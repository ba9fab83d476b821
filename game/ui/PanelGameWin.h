// The win panel, shown one second after a mini-game is won: +10 coins one second after it
// opens, the medium rectangle instead of the banner while it is on screen, and a next
// button that reloads into the next level and asks for an interstitial.
#pragma once

#include "game/ui/PanelBase.h"

namespace game::ui {

class PanelGameWin : public PanelBase {
    GAME_PANEL(PanelGameWin)

public:
    static constexpr int kReward = 10;
    static constexpr float kRewardDelay = 1.0f;

    void ActiveMe(Callback callBack) override;
    void Next_OnClick();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    eng::Routine IE_AddFollower();
};

}  // namespace game::ui
