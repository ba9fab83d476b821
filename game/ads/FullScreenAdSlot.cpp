/*
 * Owns one advertisement from its load to its destruction, together with the connections listening
 * to it. A manager calls load(), and its onLoaded callback is the place to call watch(), since
 * watch() needs an ad already held. After the ad closes, the slot keeps it until the next load()
 * or destroy().
 */
#include "game/ads/FullScreenAdSlot.h"

#include "engine/core/Component.h"
#include "engine/platform/Log.h"
#include "game/ads/AdNoticeLog.h"

namespace game {

void FullScreenAdSlot::destroy() {
    if (!ad_) return;
    eng::log::info("Destroying " + texts_.lower + ".");
    // The listeners go first, so nothing the ad raises while being destroyed reaches them.
    links_.clear();
    ad_->destroy();
    ad_.reset();
}

void FullScreenAdSlot::load(eng::sdk::MobileAds* ads, eng::sdk::AdFormat format, const std::string& unit,
                            eng::Handle<eng::Component> owner,
                            std::function<void(eng::sdk::FullScreenAd&)> onLoaded) {
    // The old ad goes before the request is made, so canShow() is false until the new one arrives,
    // and stays false if the load fails.
    destroy();
    eng::log::info("Loading " + texts_.lower + ".");
    if (!ads) return;
    // The slot lives in its owner: a live owner means a live slot.
    ads->load(format, unit, {},
              [this, owner, onLoaded = std::move(onLoaded)](std::shared_ptr<eng::sdk::FullScreenAd> ad,
                                                            std::optional<eng::sdk::AdError> error) {
                  // This check must come before any member is used, because the slot is gone when
                  // its owner is.
                  if (!owner) return;
                  if (error) return eng::log::error(texts_.title + " failed to load an ad with error : " + error->text());
                  if (!ad) return eng::log::error(texts_.unexpected);
                  eng::log::info(texts_.title + " loaded with response : " + ad->responseInfo());
                  links_.clear();
                  ad_ = std::move(ad);
                  // The ad is stored before the callback runs, so the callback can use ad(),
                  // links() and watch().
                  if (onLoaded) onLoaded(*ad_);
              });
}

// Call it once for each loaded ad: a second call would add a second set of listeners, and both
// would run.
void FullScreenAdSlot::watch(std::function<void()> onClosed, std::function<void()> onFailedToOpen) {
    if (!ad_) return;
    auto& ev = ad_->events();
    logAdNotices(ev, texts_.title, links_);
    links_.push_back(ev.closed.add([this, onClosed = std::move(onClosed)] {
        eng::log::info(texts_.title + " full screen content closed.");
        if (onClosed) onClosed();
    }));
    links_.push_back(ev.failedToOpen.add([this, onFailed = std::move(onFailedToOpen)](const eng::sdk::AdError& e) {
        eng::log::error(texts_.title + " failed to open full screen content with error : " + e.text());
        if (onFailed) onFailed();
    }));
}

}  // namespace game
