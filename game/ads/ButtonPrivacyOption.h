// The privacy options button the designers place: a press opens the consent service's
// privacy options form through GoogleMobileAdsController.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/ui/Button.h"

namespace game {

class ButtonPrivacyOption : public eng::Component {
protected:
    void onCreated() override;

private:
    eng::Handle<eng::Button> _btn;  // found on the same object when created
};

}  // namespace game
