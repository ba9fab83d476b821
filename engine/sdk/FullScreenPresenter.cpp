/*
 * Plays one full-screen ad: it either reports a display failure or opens the overlay, and sends
 * each outcome to the caller through the scheduler. The closures copy the callbacks but hold the
 * scheduler by reference, so the context must outlive them.
 */
#include "engine/sdk/FullScreenPresenter.h"

#include "engine/sdk/SdkContext.h"

namespace eng::sdk {

void presentFullScreen(SdkContext& ctx, AdFormat format, const FormatSettings& settings, PresentCallbacks cb) {
    SdkScheduler& scheduler = ctx.scheduler;
    const FullScreenSettings& full = ctx.settings.fullScreen;
    auto fail = [&scheduler, failed = cb.failed](double delay, AdError error) {
        if (failed) scheduler.after(delay, [failed, error] { failed(error); });
    };
    // Checked before the roll, so a busy overlay fails with zero delay, while a rolled failure
    // waits displayDelaySeconds.
    if (ctx.overlay.blocksInput()) return fail(0, {AdError::kDisplayFailed, "Another full-screen ad is on screen"});
    if (ctx.roll(settings.displayFailRate))
        return fail(full.displayDelaySeconds, {AdError::kDisplayFailed, "Failed to display the ad"});

    int reports = 1;
    SdkOverlay::FullScreenRequest request;
    request.format = format;
    request.network = settings.network;
    request.seconds = settings.adSeconds;
    request.autoCloseSeconds = full.autoCloseSeconds;
    if (format == AdFormat::Rewarded && cb.rewarded) {
        reports = full.duplicateReward ? 2 : 1;
        request.onWatched = [&scheduler, rewarded = cb.rewarded, reports] {
            for (int i = 0; i < reports; ++i) scheduler.after(0, rewarded);
        };
    }
    int closes = full.duplicateClose ? 2 : 1;
    // The bool is ignored, so closed is reported whichever value the overlay passes; with
    // duplicateClose set it is scheduled twice.
    request.onClosed = [&scheduler, closed = cb.closed, closes](bool) {
        if (!closed) return;
        for (int i = 0; i < closes; ++i) scheduler.after(0, closed);
    };
    ctx.overlay.openFullScreen(std::move(request));
    if (cb.opened) scheduler.after(full.displayDelaySeconds, cb.opened);
}

}  // namespace eng::sdk
