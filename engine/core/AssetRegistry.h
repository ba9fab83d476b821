// Data assets: shared configuration records and event channels, owned for the life of the
// world and found by type and name, so that a raiser in one scene and a listener in another
// hold the same object. Asking for an asset that does not exist yet creates it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace eng {

class DataAsset {
public:
    virtual ~DataAsset() = default;
    const std::string& assetName() const { return name_; }

private:
    friend class AssetRegistry;
    std::string name_;
};

class AssetRegistry {
public:
    template <class T>
    T& get(std::string_view name) {
        auto key = std::make_pair(std::type_index(typeid(T)), std::string(name));
        auto it = assets_.find(key);
        if (it == assets_.end()) {
            auto a = std::make_unique<T>();
            a->name_ = std::string(name);
            it = assets_.emplace(std::move(key), std::move(a)).first;
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* find(std::string_view name) const {
        auto it = assets_.find(std::make_pair(std::type_index(typeid(T)), std::string(name)));
        return it == assets_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    void clear() { assets_.clear(); }

private:
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<DataAsset>> assets_;
};

}  // namespace eng
