// Where the audio manager's emitters come from: the factory builds an emitter from its
// template (by default an object "SoundEmitter" with an audio source), the pool parks them.
#pragma once

#include <functional>

#include "engine/audio/AudioSource.h"
#include "game/audio/SoundEmitter.h"
#include "game/pools/ComponentPoolSO.h"
#include "game/pools/FactorySO.h"

namespace game {

class SoundEmitterFactorySO : public FactorySO<eng::Handle<SoundEmitter>> {
public:
    // Builds one emitter object into the world; empty means the default emitter.
    std::function<SoundEmitter&(eng::World&)> emitterTemplate;

    eng::Handle<SoundEmitter> Create() override {
        eng::World* world = eng::World::current();
        if (!world) return {};
        SoundEmitter& e = emitterTemplate ? emitterTemplate(*world) : defaultEmitter(*world);
        return e.handle<SoundEmitter>();
    }

private:
    static SoundEmitter& defaultEmitter(eng::World& world) {
        auto& obj = world.createObject("SoundEmitter");
        obj.addComponent<eng::AudioSource>().playOnAwake = false;
        return obj.addComponent<SoundEmitter>();
    }
};

class SoundEmitterPoolSO : public ComponentPoolSO<SoundEmitter> {
public:
    SoundEmitterFactorySO* _factory = nullptr;
    IFactory<eng::Handle<SoundEmitter>>* Factory() const override { return _factory; }
    // Only a SoundEmitterFactorySO is taken; anything else leaves the pool without one.
    void SetFactory(IFactory<eng::Handle<SoundEmitter>>* f) { _factory = dynamic_cast<SoundEmitterFactorySO*>(f); }
};

}  // namespace game
