// The pool of particle bursts and the factory that makes each on an empty object named
// "ParticleSystem".
#pragma once

#include "engine/render/ParticleBurst.h"
#include "game/pools/ComponentPoolSO.h"
#include "game/pools/FactorySO.h"

namespace game {

class ParticleFactorySO : public FactorySO<eng::Handle<eng::ParticleBurst>> {
public:
    eng::Handle<eng::ParticleBurst> Create() override {
        eng::World* world = eng::World::current();
        if (!world) return {};
        return world->createObject("ParticleSystem").addComponent<eng::ParticleBurst>().handle<eng::ParticleBurst>();
    }
};

class ParticlePoolSO : public ComponentPoolSO<eng::ParticleBurst> {
public:
    ParticleFactorySO* _factory = nullptr;
    IFactory<eng::Handle<eng::ParticleBurst>>* Factory() const override { return _factory; }
    // Only a ParticleFactorySO is taken; anything else leaves the pool without one.
    void SetFactory(IFactory<eng::Handle<eng::ParticleBurst>>* f) { _factory = dynamic_cast<ParticleFactorySO*>(f); }
};

}  // namespace game
