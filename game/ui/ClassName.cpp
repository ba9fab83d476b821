/*
 * Demangles a type's runtime name and strips the scopes in front of it, using the raw name when
 * demangling fails.
 */
#include "game/ui/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game::ui {

std::string bareClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Cut at the last "::" outside template brackets.
    int depth = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        // For "a::Box<b::C>" the cut lands at 3 and the inner "::" is skipped at depth 1, giving
        // "Box<b::C>".
        if (full[i] == '<') ++depth;
        else if (full[i] == '>') --depth;
        else if (depth == 0 && full[i] == ':' && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

}  // namespace game::ui
