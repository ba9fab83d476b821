// The special-level offer the level map opens after every second chat win: play the next
// special level for a rewarded advertisement, or decline (the decline button appears only
// three seconds after the panel opens) and go on with the regular levels. While it is on
// screen the medium rectangle stands at the bottom centre instead of the banner.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"
#include "game/ui/PanelBase.h"

namespace game::ui {

class PanelSpecialLevel : public PanelBase {
    GAME_PANEL(PanelSpecialLevel)

public:
    eng::Handle<eng::GameObject> _btnNoThanks;

    static constexpr float kNoThanksDelay = 3.0f;

    void ActiveMe(Callback callBack) override;
    void Play_OnClick();
    void NoThanks_OnClick();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    eng::Routine IE_ShowBtnNoThanks();
};

}  // namespace game::ui
