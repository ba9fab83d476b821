// The panel registry of the gameplay scene. When created it finds every PanelBase on its
// object and below (inactive ones included, depth first) and keys each by its class;
// a second panel of a class is refused with "<Class>has been register !". Show<T> and
// Hide<T> reach the panel through its virtual ActiveMe / DeActiveMe; an unknown class logs
// "<Class> not register" (show) or "<Class>not register" (hide) and runs no callback.
#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "engine/core/World.h"
#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "game/ui/IUIManager.h"
#include "game/ui/PanelBase.h"

namespace game::ui {

class UIManager : public eng::Component, public IUIManager {
public:
    // The latest manager created in the running world; null once it is destroyed.
    static UIManager* I() { return eng::currentService<UIManager>(); }

    void Init();

    void ShowPanel(const PanelKey& key, Callback callBack) override;
    void HidePanel(const PanelKey& key, Callback callBack) override;

    // The panel registered for T; null (a programming error) when there is none.
    template <class T>
    T* Get() const {
        return static_cast<T*>(find(PanelKey::of<T>()));
    }
    PanelBase* find(const PanelKey& key) const;

protected:
    void onCreated() override {
        world().services().provide<UIManager>(*this);
        Init();
    }

private:
    std::map<std::type_index, eng::Handle<PanelBase>> _mapper;
};

}  // namespace game::ui
