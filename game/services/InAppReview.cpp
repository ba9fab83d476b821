/*
 * Asks the platform for its in-app review prompt and opens the app's store page instead if there
 * is no SDK or a step fails. RequestReview() works in two steps, first obtaining a ReviewInfo and
 * then launching the prompt with it. In each step the callback fills a shared Step while the
 * routine waits for `done`.
 */
#include "game/services/InAppReview.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/sdk/SdkServices.h"

namespace game {

void InAppReview::onCreated() {
    InAppReview* first = Instance();
    // A later duplicate destroys its own object and returns before registering, so the first
    // instance stays the one Instance() finds.
    if (first && first != this) {
        gameObject().destroy();
        return;
    }
    world().services().provide<InAppReview>(*this);
    world().dontDestroyOnLoad(gameObject());
}

void InAppReview::onDestroy() { world().services().withdraw(this); }

void InAppReview::StartRequestReview() { startRoutine(RequestReview()); }

eng::Routine InAppReview::RequestReview() {
    auto* sdk = eng::sdk::SdkServices::of(world());
    if (!sdk) {
        openStorePage();
        co_return;
    }
    reviewManager = &sdk->inAppReview();
    // Shared with the callbacks, which may outlive this routine when the object goes.
    struct Step {
        bool done = false;
        std::optional<eng::sdk::ReviewError> error;
        eng::sdk::ReviewInfo info;
    };
    auto request = std::make_shared<Step>();
    reviewManager->requestReviewFlow([request](std::optional<eng::sdk::ReviewError> e, eng::sdk::ReviewInfo info) {
        *request = {true, std::move(e), info};
    });
    // Capturing `request` by reference works because the local lives on while the routine is
    // suspended.
    co_await eng::WaitUntil{[&request] { return request->done; }};
    if (request->error) {
        eng::log::warn("InAppReview: the review request failed (" + request->error->message + "); opening the store page");
        openStorePage();
        co_return;
    }
    // Kept in a member while the prompt runs and cleared once it has answered, whether it
    // succeeded or failed.
    playReviewInfo = request->info;
    auto launch = std::make_shared<Step>();
    reviewManager->launchReviewFlow(*playReviewInfo, [launch](std::optional<eng::sdk::ReviewError> e) {
        launch->done = true;
        launch->error = std::move(e);
    });
    co_await eng::WaitUntil{[&launch] { return launch->done; }};
    playReviewInfo.reset();
    if (launch->error) {
        eng::log::warn("InAppReview: the review prompt failed (" + launch->error->message + "); opening the store page");
        openStorePage();
    }
}

void InAppReview::openStorePage() {
    world().platform().openUrl(kStorePrefix + world().platform().packageIdentifier());
}

}  // namespace game
