/*
 * Simulates the two-step review prompt: a request hands out a numbered ReviewInfo, and the launch
 * accepts it and opens a form on the overlay. The chosen stars are only logged; the caller gets
 * the same success whatever the player taps. Outcomes are delivered through the scheduler.
 */
#include "engine/sdk/LocalInAppReview.h"

#include "engine/sdk/SdkContext.h"

namespace eng::sdk {

namespace {
constexpr int kNotNow = 0;  // the lowest button; one to five stars stacked above it
}

void LocalInAppReview::requestReviewFlow(std::function<void(std::optional<ReviewError>, ReviewInfo)> done) {
    const InAppReviewSettings& s = ctx_.settings.inAppReview;
    // Ids start at 1, so the default 0 handed over with a failed request is recognised at launch
    // as no information.
    int id = ++requests_;
    ctx_.scheduler.after(s.requestDelaySeconds, [done = std::move(done), fails = s.requestFails, id] {
        if (!done) return;
        if (fails) done(ReviewError{1, "The review request failed (stand-in setting)"}, {});
        else done(std::nullopt, ReviewInfo{id});
    });
}

void LocalInAppReview::launchReviewFlow(const ReviewInfo& info, std::function<void(std::optional<ReviewError>)> done) {
    // Copies done into the scheduled callback, as the reference does not outlive this call.
    auto fail = [this, &done](int code, const char* message) {
        ctx_.scheduler.after(0, [done, code, message] {
            if (done) done(ReviewError{code, message});
        });
    };
    if (ctx_.settings.inAppReview.launchFails) return fail(2, "The review prompt failed to launch (stand-in setting)");
    if (info.id <= 0) return fail(3, "No review information: request the review flow first");
    SdkOverlay::FormRequest request;
    request.title = kTitle;
    request.body = "Enjoying the game? Tap a star to rate it.";
    request.buttons = {"Not now", "\u2605", "\u2605\u2605", "\u2605\u2605\u2605", "\u2605\u2605\u2605\u2605",
                       "\u2605\u2605\u2605\u2605\u2605"};
    request.onAnswer = [this, done](int button) {
        // The button index is the star count: button 3 logs 3 stars.
        ctx_.info(button == kNotNow ? "review: not now" : "review: rated " + std::to_string(button) + " stars");
        ctx_.scheduler.after(0, [done] {
            if (done) done(std::nullopt);
        });
    };
    if (!ctx_.overlay.openForm(std::move(request))) return fail(4, "Another form or advertisement is on screen");
    closeLater();
}

void LocalInAppReview::closeLater() {
    double after = ctx_.settings.inAppReview.autoCloseSeconds;
    // A negative setting leaves the prompt open until it is answered by hand.
    if (after < 0) return;
    ctx_.scheduler.after(after, [this] {
        // Only the prompt: it may have been answered by hand meanwhile.
        const auto& form = ctx_.overlay.form();
        if (form && form->title == kTitle) ctx_.overlay.answerForm(kNotNow);
    });
}

}  // namespace eng::sdk
