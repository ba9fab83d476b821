/*
 * Runs particles in a reused pool: play fills dead slots, update ages and moves live ones and
 * frees a slot once its lifetime is reached. Drawing reads the same pool and skips the dead.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace eng {

void ParticleBurst::onCreated() { pool_.resize(std::size_t(std::max(0, count))); }

void ParticleBurst::play() {
    if (int(pool_.size()) < count) pool_.resize(std::size_t(count));  // only when count grew
    Vec2 at = transform().position().xy();
    Random& rng = world().random();
    int emitted = 0;
    for (auto& p : pool_) {
        if (emitted == count) break;
        // Live particles are left to finish, so a replay may emit fewer: with a pool of 20, count
        // 20 and 15 still alive, 5 start.
        if (p.alive) continue;
        float angle = rng.range(0.0f, 2 * kPi);
        float speed = rng.range(speedMin, speedMax);
        p = Particle{at, Vec2{std::cos(angle), std::sin(angle)} * speed, 0, true};
        ++emitted;
    }
}

void ParticleBurst::stop() {
    for (auto& p : pool_) p.alive = false;
}

int ParticleBurst::aliveCount() const {
    return int(std::count_if(pool_.begin(), pool_.end(), [](const Particle& p) { return p.alive; }));
}

void ParticleBurst::update() {
    float dt = world().clock().deltaTime();
    for (auto& p : pool_) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= lifetime) {
            p.alive = false;
            continue;
        }
        // Velocity changes first, so the position already moves by this step's new speed.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
}

DrawKey ParticleBurst::drawKey() const { return {sortingOrder, transform().position().z, creation_}; }

}  // namespace eng
