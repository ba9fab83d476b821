/*
 * Builds the error for a required service that is absent, naming the type in readable form and who
 * needed it.
 */
#include "engine/core/ServiceRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace eng {

namespace {
std::string readable(const char* mangled) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter; on failure the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : mangled;
}
}  // namespace

void ServiceRegistry::missing(const char* type, std::string_view who) {
    std::string fix = readable(type) + " is not in the world's services (needed by " + std::string(who) +
                      "): install one with world.services().install<T>(...), or add the component that "
                      "provides it to a loaded scene before it is asked for";
    detail::contractFailed("service present", fix.c_str(), __FILE__, __LINE__);
}

}  // namespace eng
