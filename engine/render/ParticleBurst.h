// A burst of particles: play() emits `count` particles at the object's position, each
// flying off in a random direction at a random speed within [speedMin, speedMax] world
// units per second, pulled by `gravity`, fading from startColor to endColor and shrinking
// from startSize to endSize over `lifetime` seconds of game time. Particles live in a pool
// made when the component is created (and grown only if count is raised), so playing and
// running a burst allocates nothing.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Math.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Sprite.h"

namespace eng {

struct Particle {
    Vec2 position, velocity;  // world units, units per second
    float age = 0;            // seconds
    bool alive = false;
};

class ParticleBurst : public Component {
public:
    int count = 20;
    float speedMin = 1, speedMax = 3;   // world units per second
    float lifetime = 0.8f;              // seconds
    Color startColor = Color::white();
    Color endColor = Color::white().withAlpha(0);
    float startSize = 0.2f, endSize = 0.05f;  // world units
    Vec2 gravity{0, -9.81f};            // world units per second squared
    Sprite sprite = Sprite::circle(1);  // drawn at each particle's size
    int sortingOrder = 100;

    void play();
    void stop();  // removes every live particle
    int aliveCount() const;
    const std::vector<Particle>& particles() const { return pool_; }

    DrawKey drawKey() const;

protected:
    void onCreated() override;
    void update() override;

private:
    std::vector<Particle> pool_;
    std::uint64_t creation_ = nextCreationStamp();
};

}  // namespace eng
