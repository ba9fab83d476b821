// The bare name of a class ("PanelMap"), as the panel registry keys panels: the runtime
// class of an object, or a class named in code, without namespaces.
#pragma once

#include <string>
#include <typeinfo>

namespace game::ui {

// "game::ui::PanelMap" -> "PanelMap"; template arguments are kept.
std::string bareClassName(const std::type_info& type);

template <class T>
std::string classNameOf() {
    return bareClassName(typeid(T));
}

}  // namespace game::ui
