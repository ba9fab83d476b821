// The notice that announces a loop interstitial: it slides in when AdsManager raises
// OnPrepareShowLoopIntersAds(true), counts "Ads start after : 3s" down to 0s, one step a
// second, and slides out a second after 0 (or at once on the false notice; a countdown
// still running then slides it out again at its end, with no visible change).
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/base/Multicast.h"

namespace game {

class AdsWarning : public eng::Component {
public:
    eng::Handle<eng::Text> _tmpContent;  // designer-set: the countdown text
    eng::Vec3 _posShow{};                // anchored position when shown
    eng::Vec3 _posHide{};                // anchored position when hidden (off screen)
    float _time = 0.3f;                  // seconds of each slide

    void OnPrepareShowLoopIntersAds(bool show);
    void Show();
    void Hide();

protected:
    void onCreated() override;
    void onEnable() override;
    void onDisable() override { subscription_.disconnect(); }

private:
    eng::Routine IE_CountDown();
    void slideTo(eng::Vec3 anchored);

    eng::RectTransform* _rect = nullptr;  // its own rectangle; lives as long as this component
    eng::Multicast<bool>::Connection subscription_;
};

}  // namespace game
