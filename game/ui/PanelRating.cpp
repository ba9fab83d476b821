/*
 * Collects a star choice and turns it into a stored answer, a possible review prompt and a delayed
 * close. The buttons are wired once in start, and choosing a star runs a routine that lights the
 * stars before enabling the rate button. Rating and refusing both store the answer that CheckShow
 * tests, while the later button only hides the panel, so the request can come back.
 */
#include "game/ui/PanelRating.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/flow/IInAppReview.h"
#include "game/flow/Services.h"
#include "game/ui/PanelFeedback.h"
#include "game/ui/UIManager.h"

namespace game::ui {

void PanelRating::start() {
    for (std::size_t i = 0; i < _btnArray.size(); ++i) {
        if (eng::Button* b = _btnArray[i].get()) {
            b->addListener([this, i] {
                // Stars are stored by index from 0, so the fifth star is 4.
                _rateCount = int(i);
                startRoutine(I_Choose());
                clickSound();
            });
        }
    }
    if (_btnRate) {
        _btnRate->addListener([this] {
            startRoutine(I_Rate(_rateCount));
            // The answer is saved at once, without waiting for the delayed close.
            answeredForGood();
            clickSound();
        });
    }
    if (_btnLater) {
        _btnLater->addListener([this] {
            Hide();
            clickSound();
        });
    }
    if (_btnNever) {
        _btnNever->addListener([this] {
            answeredForGood();
            Hide();
            clickSound();
        });
    }
    OnShow();
}

void PanelRating::CheckShow() {
    if (world().platform().preferences().getInt(kPrefKey, 0) != 0) return;
    if (UIManager* ui = UIManager::I()) ui->Show<PanelRating>({});
}

void PanelRating::OnShow() {
    _rateCount = 0;
    for (std::size_t i = 0; i < _btnArray.size(); ++i) setStar(i, _silverStar);
    // Rating stays disabled until a star has been chosen and lit.
    if (_btnRate) _btnRate->setInteractable(false);
}

void PanelRating::Hide() {
    // Closing goes through the manager; PanelBase's own Hide(Callback) only plays the animations
    // and does not deactivate the object.
    if (UIManager* ui = UIManager::I()) ui->Hide<PanelRating>({});
}

void PanelRating::OnChooseStar(int star) {
    _rateCount = star;
    startRoutine(I_Choose());
}

void PanelRating::RateForUs(int rateCount) {
    _rateCount = rateCount;
    startRoutine(I_Rate(rateCount));
}

eng::Routine PanelRating::I_Choose() {
    // Choosing index 2 lights stars 0, 1 and 2 at about 0, 0.1 and 0.2 s, and enables the rate
    // button at about 0.3 s.
    for (int i = 0; i <= _rateCount; ++i) {
        setStar(std::size_t(i), _goldStar);
        co_await eng::WaitSeconds{kStarStep};
    }
    if (_btnRate) _btnRate->setInteractable(true);
}

eng::Routine PanelRating::I_Rate(int rateCount) {
    if (rateCount > 3) {
        if (auto* review = findService<IInAppReview>(world())) review->StartRequestReview();
    }
    // Index 4 closes after 4 * 0.1 + 0.5 = 0.9 s, index 0 after 0.5 s.
    co_await eng::WaitSeconds{float(rateCount) * kStarStep + kCloseDelay};
    Hide();
}

void PanelRating::setStar(std::size_t i, const eng::Sprite& sprite) {
    // An index past the buttons, or an empty slot, is skipped.
    if (i >= _btnArray.size() || !_btnArray[i]) return;
    if (auto* img = _btnArray[i]->gameObject().getComponent<eng::Image>()) img->sprite = sprite;
}

void PanelRating::answeredForGood() {
    auto& prefs = world().platform().preferences();
    prefs.setInt(kPrefKey, 1);
    prefs.save();
}

}  // namespace game::ui
