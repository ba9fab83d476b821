// A settings toggle that slides a knob: on at the knob's recorded x, off _deltaScroll to
// the left. The knob is placed at once when the toggle starts and slides over _timeScroll
// seconds on each tap. No click feedback; the channel is raised before the file is saved.
#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ToogleSound.h"

namespace game {

class ToogleSoundSide : public ToogleSound {
public:
    eng::Handle<eng::RectTransform> _scrollRect;  // the knob
    float _deltaScroll = 1;                       // canvas units
    float _timeScroll = 0.5f;                     // seconds
    eng::Vec3 _initPos{};                         // recorded at start

    void UpdateUI(float time);

protected:
    void beforeRead() override;
    void showStart() override { UpdateUI(0); }
    void showTap() override { UpdateUI(_timeScroll); }
    void UpdateUI() override { UpdateUI(0); }
    bool bindsMasterSound() const override { return true; }
    TapOrder tapOrder() const override { return TapOrder::RaiseSave; }

private:
    eng::Tween slide_;
};

}  // namespace game
