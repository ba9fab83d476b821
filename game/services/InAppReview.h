// Asks the platform's in-app review service for its rating prompt: a request step, then a
// launch step with what the request returned. When either step fails, the app's store page
// ("market://details?id=" and the package identifier) opens instead. The first instance
// serves the whole run; one created later (in a later scene) destroys its own object.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/sdk/InAppReviewService.h"

namespace game {

class InAppReview : public eng::Component {
public:
    static InAppReview* Instance() { return eng::currentService<InAppReview>(); }
    static constexpr const char* kStorePrefix = "market://details?id=";

    eng::sdk::InAppReviewService* reviewManager = nullptr;  // taken at each request
    std::optional<eng::sdk::ReviewInfo> playReviewInfo;      // between the two steps

    void StartRequestReview();

protected:
    void onCreated() override;
    void onDestroy() override;

private:
    eng::Routine RequestReview();
    void openStorePage();
};

}  // namespace game
