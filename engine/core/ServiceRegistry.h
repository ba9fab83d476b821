// The world's services, one per type: how code finds a collaborator it does not own (a
// manager component, an interface a test replaces with a fake, a small piece of state that
// must outlive scene reloads). Each world has its own registry, so two worlds in one
// process share nothing and a fresh world starts from fresh values.
//
//   world.services().install<IAnalytics>(std::make_shared<FakeAnalytics>());  // owned
//   world.services().provide<AdsManager>(*this);     // a component: empty once destroyed
//   if (auto* ads = world.services().find<AdsManager>()) ads->ShowBanner();
//   auto& state = world.services().getOrCreate<SessionState>();   // default-made once
//   world.services().require<IAnalytics>("who needs it");  // one clear error if missing
//
// Installing a type again replaces the earlier entry.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/base/Assert.h"
#include "engine/core/Component.h"

namespace eng {

class ServiceRegistry {
public:
    template <class T>
    void install(std::shared_ptr<T> service) {
        entries_[key<T>()] = Entry{std::shared_ptr<void>(service, service.get()), {}, service.get()};
    }

    // A component serving as T while it lives; it is not owned.
    template <class T>
    void provide(T& component) {
        entries_[key<T>()] = Entry{{}, Handle<Component>::from(&component), &component};
    }

    // Removes T's entry when it is `instance` (a component leaving), else nothing.
    template <class T>
    void withdraw(const T* instance) {
        auto it = entries_.find(key<T>());
        if (it != entries_.end() && it->second.raw == instance) entries_.erase(it);
    }

    template <class T>
    T* find() const {
        auto it = entries_.find(key<T>());
        if (it == entries_.end()) return nullptr;
        const Entry& e = it->second;
        if (!e.owned && !e.component) return nullptr;  // the component is gone
        return static_cast<T*>(e.raw);
    }

    // T, which must be there: a missing one is a wiring fault, reported with what to do.
    template <class T>
    T& require(std::string_view who) const {
        T* found = find<T>();
        if (!found) missing(typeid(T).name(), who);
        return *found;
    }

    // T, made with its default constructor the first time it is asked for.
    template <class T>
    T& getOrCreate() {
        if (T* found = find<T>()) return *found;
        auto made = std::make_shared<T>();
        install<T>(made);
        return *made;
    }

    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::shared_ptr<void> owned;  // set for installed services
        Handle<Component> component;  // set for provided components
        void* raw = nullptr;
    };
    template <class T>
    static std::type_index key() {
        return std::type_index(typeid(T));
    }
    [[noreturn]] static void missing(const char* type, std::string_view who);

    std::map<std::type_index, Entry> entries_;
};

}  // namespace eng
