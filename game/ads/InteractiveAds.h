// A button with a random picture that opens the interactive-ads offer page in the browser.
// The provider's host is deployment data; the page path and query are the provider's.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

class InteractiveAds : public eng::Component {
public:
    eng::Handle<eng::Image> _img;    // designer-set
    std::vector<eng::Sprite> _sprs;  // designer-set pictures, one drawn at each enable

    void Select_OnClick();  // bound to its button
    // The offer page for `host`, or empty when the host is not a plain host name.
    static std::string OfferUrl(const std::string& host);

protected:
    void onEnable() override;
};

}  // namespace game
