#include "game/ads/InteractiveAds.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/sdk/SdkServices.h"

namespace game {

namespace {

// Letters, digits, dots and hyphens only: the host comes from a file, and nothing in it
// may add a path, a port, credentials or a query to the page opened.
bool isPlainHost(const std::string& host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-';
    });
}

}  // namespace

std::string InteractiveAds::OfferUrl(const std::string& host) {
    if (!isPlainHost(host)) return {};
    // "{gaid}" is sent as it is: the provider fills it in.
    return "https://" + host + "/igr?partner=Banterline&widgetId=6035&adid={gaid}";
}

void InteractiveAds::onEnable() {
    if (!_img || _sprs.empty()) return;
    _img->sprite = _sprs[std::size_t(world().random().range(0, int(_sprs.size())))];
}

void InteractiveAds::Select_OnClick() {
    auto* sdk = eng::sdk::SdkServices::of(world());
    std::string url = OfferUrl(sdk ? sdk->deploy().interactiveOfferHost : std::string());
    if (url.empty()) {
        eng::log::error("InteractiveAds: deploy.json: interactiveOffer.host: not a plain host name; the offer is not opened");
        return;
    }
    world().platform().openUrl(url);
}

}  // namespace game
