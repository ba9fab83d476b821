/*
 * Carries a toggle's state between the save record, the display hooks of the subclasses and the
 * event channel.
 */
#include "game/ui/ToogleSound.h"

#include "game/events/BoolEventChannelSO.h"
#include "game/save/DataManager.h"
#include "game/ui/PanelFeedback.h"

namespace game {

bool& switchField(SaveData& save, TypeToogle type) {
    switch (type) {
        case TypeToogle::TooggleMusic: return save.IsMusic;
        case TypeToogle::ToogleSound: return save.IsSound;
        case TypeToogle::ToogleHapic: return save.IsHapic;
        // Leaves the switch for the final return, so a reference comes back for any value.
        case TypeToogle::ToogleMasterSound: break;
    }
    return save.IsMasterSound;
}

void ToogleSound::start() {
    // Runs before showStart, so a subclass can record its layout before the display changes it.
    beforeRead();
    DataManager* data = DataManager::I();
    if (bound() && data) _isOn = switchField(data->SaveData(), _type);
    showStart();
}

void ToogleSound::ClickMe() {
    _isOn = !_isOn;
    showTap();
    DataManager* data = DataManager::I();
    // Written before either tap order begins, so a channel listener reading the record finds the
    // new value.
    if (bound() && data) switchField(data->SaveData(), _type) = _isOn;
    if (tapOrder() == TapOrder::RaiseSave) {
        raise();
        save();
        return;
    }
    save();
    raise();
    ui::clickSound();
    ui::clickHaptic();
}

void ToogleSound::save() {
    if (DataManager* data = DataManager::I()) data->Save();
}

void ToogleSound::raise() {
    if (_boolEventChannelSO) _boolEventChannelSO->RaiseEvent(_isOn);
}

}  // namespace game
