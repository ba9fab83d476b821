// The rating request: one to five stars, then rate, later or never. It is offered after
// chat wins until the player rates or refuses for good ("IS_SHOW_RATE" = 1 in the
// preference store); a rating on the fifth star opens the platform's review prompt.
// Choosing a star lights the stars up to it at 0.1 s steps and leaves higher ones as they
// were; rating closes the panel 0.1 s per star index plus 0.5 s later.
#pragma once

#include <vector>

#include "engine/base/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/ui/PanelBase.h"

namespace game::ui {

class PanelRating : public PanelBase {
    GAME_PANEL(PanelRating)

public:
    std::vector<eng::Handle<eng::Button>> _btnArray;  // lowest star first
    eng::Sprite _goldStar;
    eng::Sprite _silverStar;
    eng::Handle<eng::Button> _btnRate;
    eng::Handle<eng::Button> _btnLater;
    eng::Handle<eng::Button> _btnNever;

    static constexpr const char* kPrefKey = "IS_SHOW_RATE";
    static constexpr float kStarStep = 0.1f;
    static constexpr float kCloseDelay = 0.5f;

    int rateCount() const { return _rateCount; }

    void CheckShow();  // shows the panel unless the player has answered for good
    void OnShow();     // all stars unlit, rate button off
    void Hide();
    void OnChooseStar(int star);
    void RateForUs(int rateCount);

protected:
    void start() override;

private:
    eng::Routine I_Choose();
    eng::Routine I_Rate(int rateCount);
    void setStar(std::size_t i, const eng::Sprite& sprite);
    void answeredForGood();

    int _rateCount = 0;  // index of the chosen star
};

}  // namespace game::ui
