#include "game/ui/UIManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace game::ui {

void UIManager::Init() {
    std::vector<PanelBase*> panels;
    gameObject().getComponentsInChildren<PanelBase>(panels, true);
    _mapper.clear();
    for (PanelBase* p : panels) {
        std::string key = bareClassName(typeid(*p));
        if (_mapper.contains(key)) {
            eng::log::warn(key + "has been register !");
            continue;
        }
        _mapper.emplace(std::move(key), p->handle<PanelBase>());
    }
}

PanelBase* UIManager::find(const std::string& key) const {
    auto it = _mapper.find(key);
    return it == _mapper.end() ? nullptr : it->second.get();
}

void UIManager::ShowPanel(const std::string& key, Callback callBack) {
    PanelBase* p = find(key);
    if (!p) {
        eng::log::warn(key + " not register");
        return;
    }
    p->ActiveMe(std::move(callBack));
}

void UIManager::HidePanel(const std::string& key, Callback callBack) {
    PanelBase* p = find(key);
    if (!p) {
        eng::log::warn(key + "not register");
        return;
    }
    p->DeActiveMe(std::move(callBack));
}

}  // namespace game::ui
