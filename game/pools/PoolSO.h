// A pool held as a data asset: a stack of available members filled by its factory. The
// last member returned is the first lent again; an empty pool grows instead of failing.
// Lent members are not tracked: one never returned is simply lost to the pool.
#pragma once

#include <string>
#include <vector>

#include "engine/core/AssetRegistry.h"
#include "engine/platform/Log.h"
#include "game/pools/IFactory.h"
#include "game/pools/IPool.h"

namespace game {

template <class T>
class PoolSO : public eng::DataAsset, public IPool<T> {
public:
    bool HasBeenPrewarmed() const { return _hasBeenPrewarmed; }
    virtual IFactory<T>* Factory() const = 0;

    // Fills the pool once; a second call warns and adds nothing.
    void Prewarm(int num) override {
        if (_hasBeenPrewarmed) {
            eng::log::warn("Pool " + assetName() + " has already been prewarmed.");
            return;
        }
        for (int i = 0; i < num; ++i) Available.push_back(Create());
        _hasBeenPrewarmed = true;
    }

    T Request() override {
        if (Available.empty()) return Create();
        T member = Available.back();
        Available.pop_back();
        return member;
    }
    std::vector<T> Request(int num) {
        std::vector<T> members;
        for (int i = 0; i < num; ++i) members.push_back(Request());
        return members;
    }

    void Return(T member) override { Available.push_back(member); }
    void Return(const std::vector<T>& members) {
        for (const T& m : members) Return(m);
    }

    // At unload of the game's content: forgets every member and the prewarm.
    virtual void OnDisable() {
        Available.clear();
        _hasBeenPrewarmed = false;
    }

    std::vector<T> Available;  // a stack: the back is lent first

protected:
    virtual T Create() { return Factory()->Create(); }

private:
    bool _hasBeenPrewarmed = false;
};

}  // namespace game
