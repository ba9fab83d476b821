// What the four settings toggles share: the switch they are bound to, the shown state and
// the channel that tells the audio side. A toggle shows the stored state when it first
// starts; a tap flips it, shows it, writes it to the save record, saves the file and
// raises the channel with the new state. The subclasses only differ in how they show the
// state, which kinds they bind to the save record, and their tap order and feedback.
#pragma once

#include "engine/core/Component.h"
#include "game/ui/TypeToogle.h"

namespace game {

class BoolEventChannelSO;

class ToogleSound : public eng::Component {
public:
    BoolEventChannelSO* _boolEventChannelSO = nullptr;  // may be empty
    TypeToogle _type = TypeToogle::TooggleMusic;

    bool isOn() const { return _isOn; }
    void ClickMe();

protected:
    enum class TapOrder { SaveRaiseFeedback, RaiseSave };

    void start() override;
    virtual void beforeRead() {}
    virtual void showStart() { UpdateUI(); }
    virtual void showTap() { UpdateUI(); }
    virtual void UpdateUI() = 0;
    // Master sound is bound only by the colour and side toggles.
    virtual bool bindsMasterSound() const { return false; }
    virtual TapOrder tapOrder() const { return TapOrder::SaveRaiseFeedback; }

    bool _isOn = false;

private:
    bool bound() const { return _type != TypeToogle::ToogleMasterSound || bindsMasterSound(); }
    void save();
    void raise();
};

}  // namespace game
