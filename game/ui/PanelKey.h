// How the UI manager keys its panels: by class. The name travels along only for the
// manager's messages. Every panel class names itself with GAME_PANEL(Class).
#pragma once

#include <typeindex>
#include <typeinfo>

namespace game::ui {

struct PanelKey {
    std::type_index type;
    const char* name;

    template <class T>
    static PanelKey of() {
        return {std::type_index(typeid(T)), T::kPanelName};
    }
    bool operator==(const PanelKey& o) const { return type == o.type; }
};

}  // namespace game::ui

// Inside a panel class: its name for messages, the same for the class and its instances.
#define GAME_PANEL(Class)                                  \
public:                                                    \
    static constexpr const char* kPanelName = #Class;      \
    const char* panelName() const override { return kPanelName; }
