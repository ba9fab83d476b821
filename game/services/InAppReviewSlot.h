// The rating panel's review slot (IInAppReview) filled by InAppReview: a top rating
// reaches the review prompt while the component exists, and is dropped otherwise.
#pragma once

#include "game/flow/IInAppReview.h"
#include "game/services/InAppReview.h"

namespace game {

class InAppReviewSlot final : public IInAppReview {
public:
    void StartRequestReview() override {
        if (auto* review = InAppReview::Instance()) review->StartRequestReview();
    }
};

}  // namespace game
