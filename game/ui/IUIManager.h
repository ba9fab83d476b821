// Showing and hiding panels by their class, without scene references:
//   UIManager::I()->Show<PanelMap>({});   UIManager::I()->Hide<PanelRating>(done);
// The class is the key; the virtual pair underneath takes it as a PanelKey, whose name is
// only for messages.
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "game/ui/PanelKey.h"
#include "game/ui/IUIActive.h"

namespace game::ui {

class PanelBase;

class IUIManager {
public:
    virtual ~IUIManager() = default;

    template <class T>
        requires std::derived_from<T, PanelBase>
    void Show(Callback callBack) {
        ShowPanel(PanelKey::of<T>(), std::move(callBack));
    }
    template <class T>
        requires std::derived_from<T, PanelBase>
    void Hide(Callback callBack) {
        HidePanel(PanelKey::of<T>(), std::move(callBack));
    }

    virtual void ShowPanel(const PanelKey& key, Callback callBack) = 0;
    virtual void HidePanel(const PanelKey& key, Callback callBack) = 0;
};

}  // namespace game::ui
