// Pools of plain objects made from a template (the game's transform pool: our transforms
// belong to their objects, so the pool lends the objects).
#pragma once

#include <functional>

#include "game/pools/ComponentPoolSO.h"
#include "game/pools/FactorySO.h"

namespace game {

// Builds one object into the running world and returns it.
using ObjectTemplate = std::function<eng::GameObject&(eng::World&)>;

class TransformFactorySO : public FactorySO<eng::Handle<eng::GameObject>> {
public:
    ObjectTemplate _template;  // designer-set
    eng::Handle<eng::GameObject> Create() override {
        eng::World* world = eng::World::current();
        if (!_template || !world) return {};
        return _template(*world).handle();
    }
};

class TransformPoolSO : public ComponentPoolSO<eng::GameObject> {
public:
    TransformFactorySO* _factory = nullptr;
    IFactory<eng::Handle<eng::GameObject>>* Factory() const override { return _factory; }
    // Only a TransformFactorySO is taken; anything else leaves the pool without one.
    void SetFactory(IFactory<eng::Handle<eng::GameObject>>* f) { _factory = dynamic_cast<TransformFactorySO*>(f); }
};

}  // namespace game
