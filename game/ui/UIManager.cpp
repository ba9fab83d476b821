/*
 * Maps each panel's concrete class to a handle, then serves show and hide requests by looking that
 * class up.
 */
#include "game/ui/UIManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace game::ui {

void UIManager::Init() {
    std::vector<PanelBase*> panels;
    gameObject().getComponentsInChildren<PanelBase>(panels, true);
    // Cleared first, so calling Init again rebuilds the registry instead of reporting every panel
    // as a duplicate.
    _mapper.clear();
    for (PanelBase* p : panels) {
        // Dereferencing gives the dynamic type; typeid of the pointer would give one shared key
        // for all panels.
        std::type_index key(typeid(*p));
        if (_mapper.contains(key)) {
            eng::log::warn(std::string(p->panelName()) + "has been register !");
            // The panel found first keeps the entry.
            continue;
        }
        _mapper.emplace(key, p->handle<PanelBase>());
    }
}

PanelBase* UIManager::find(const PanelKey& key) const {
    auto it = _mapper.find(key.type);
    return it == _mapper.end() ? nullptr : it->second.get();
}

void UIManager::ShowPanel(const PanelKey& key, Callback callBack) {
    PanelBase* p = find(key);
    if (!p) {
        eng::log::warn(std::string(key.name) + " not register");
        return;
    }
    p->ActiveMe(std::move(callBack));
}

void UIManager::HidePanel(const PanelKey& key, Callback callBack) {
    PanelBase* p = find(key);
    if (!p) {
        eng::log::warn(std::string(key.name) + "not register");
        return;
    }
    p->DeActiveMe(std::move(callBack));
}

}  // namespace game::ui
