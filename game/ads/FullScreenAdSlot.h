// One full-screen advertisement of the direct mobile-ads service, as a manager holds it:
// loading replaces the one held, destroying forgets it and its listeners. The format's
// texts name it in the log lines ("Loading interstitial ad.", "Interstitial ad loaded with
// response : ..."). The listeners a manager adds go in links(), cleared with the ad.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Multicast.h"
#include "engine/core/Fwd.h"
#include "engine/sdk/MobileAds.h"

namespace game {

class FullScreenAdSlot {
public:
    struct Texts {
        std::string title;       // "Interstitial ad": the start of its sentences
        std::string lower;       // "interstitial ad": inside them
        std::string unexpected;  // the line for a load that brought neither an ad nor an error
    };

    explicit FullScreenAdSlot(Texts texts) : texts_(std::move(texts)) {}

    eng::sdk::FullScreenAd* ad() const { return ad_.get(); }
    bool canShow() const { return ad_ && ad_->canShow(); }
    std::vector<eng::Connection>& links() { return links_; }

    void destroy();
    // Destroys the one held, then loads; `onLoaded` runs with the new ad held, unless
    // `owner` is gone by the time the service answers.
    void load(eng::sdk::MobileAds* ads, eng::sdk::AdFormat format, const std::string& unit,
              eng::Handle<eng::Component> owner, std::function<void(eng::sdk::FullScreenAd&)> onLoaded);

    // Listens to the held ad: its notices logged, then "<title> full screen content
    // closed." before `onClosed`, and the failure to open logged before `onFailedToOpen`.
    // Either may be empty.
    void watch(std::function<void()> onClosed, std::function<void()> onFailedToOpen);

private:
    Texts texts_;
    std::shared_ptr<eng::sdk::FullScreenAd> ad_;
    std::vector<eng::Connection> links_;
};

}  // namespace game
