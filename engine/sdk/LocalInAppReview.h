// The local stand-in of the in-app review service. The request step answers after a
// delay, or fails (settings); the launch step shows the prompt on the SdkOverlay as a form
// with "Not now" (button 0) and one to five stars (buttons 1 to 5), and completes when it is answered (or by itself
// after autoCloseSeconds). It fails when the settings say so or when another form or
// advertisement is on screen. The stars chosen go to the log only: the game never learns
// them, as on a phone.
#pragma once

#include "engine/sdk/InAppReviewService.h"

namespace eng::sdk {

struct SdkContext;

class LocalInAppReview final : public InAppReviewService {
public:
    static constexpr const char* kTitle = "Rate Phone Tales";

    explicit LocalInAppReview(SdkContext& ctx) : ctx_(ctx) {}
    void requestReviewFlow(std::function<void(std::optional<ReviewError>, ReviewInfo)> done) override;
    void launchReviewFlow(const ReviewInfo& info, std::function<void(std::optional<ReviewError>)> done) override;

    int requests() const { return requests_; }

private:
    void closeLater();

    SdkContext& ctx_;
    int requests_ = 0;
};

}  // namespace eng::sdk
