/*
 * Plays each pull-the-pin puzzle in the full game and then as bare Box2D bodies, timing 150 steps
 * of 0.02 s on both sides. Set-up stays outside the timers: worlds, bodies and pulled pins are
 * ready before the clock starts. Each round averages the step cost over the puzzles, and each side
 * keeps its lowest round.
 */
#include "bench/PullThePinBench.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "game/minigames/pullpin/Level.h"
#include "game/minigames/pullpin/Pin.h"
#include "game/minigames/pullpin/PinPuzzles.h"
#include "game/minigames/pullpin/PullThePin.h"
#include "game/minigames/pullpin/PullThePinScene.h"

namespace bench {

namespace {

constexpr int kRounds = 7;
constexpr int kFrames = 150;  // three seconds of falling, rolling and settling
constexpr double kStep = 0.02;

double since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

// Every puzzle is played once per round; a round starts with all of its pins pulled.
double gameRound(const game::PinPuzzles& puzzles, int puzzle) {
    eng::World world(1);
    world.scenes().registerScene("Bench", [](eng::World&, eng::Scene&) {});
    world.scenes().loadSceneAsync("Bench");
    // Lets the empty scene finish loading, so the game below is built into a loaded scene.
    world.tick(kStep);
    world.setPlatform(std::make_unique<eng::Platform>());
    game::PullThePin* g = &game::buildPullThePin(world, puzzles);
    g->Init(puzzle);
    // One tick between Init and the pull, so the level's components have had a frame before their
    // pins are collected and pulled.
    world.tick(kStep);
    std::vector<game::Pin*> pins;
    g->Current()->gameObject().getComponentsInChildren<game::Pin>(pins);
    for (auto* p : pins) p->Pull();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) world.tick(kStep);
    return since(t0) / kFrames;
}

b2Body* body(b2World& w, b2BodyType type, float x, float y, float angleDeg) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(x, y);
    // Puzzle angles are in degrees, while Box2D takes radians.
    def.angle = angleDeg * float(M_PI) / 180.0f;
    return w.CreateBody(&def);
}

void box(b2Body* b, float w, float h, bool sensor) {
    b2PolygonShape s;
    // SetAsBox takes half sizes, so the full width and height are halved.
    s.SetAsBox(w * 0.5f, h * 0.5f);
    b2FixtureDef f;
    f.shape = &s;
    f.isSensor = sensor;
    f.density = 1;
    // Box2D copies the shape and the definition, so these locals may go out of scope.
    b->CreateFixture(&f);
}

void circle(b2Body* b, float r, bool sensor) {
    b2CircleShape s;
    s.m_radius = r;
    b2FixtureDef f;
    f.shape = &s;
    f.isSensor = sensor;
    f.density = 1;
    b->CreateFixture(&f);
}

// The same bodies in a bare b2World; pins slide out at the speed of the game's pull.
double bareRound(const game::PinPuzzle& p) {
    b2World w({0, -9.81f});
    for (auto& b : p.walls) box(body(w, b2_staticBody, b.x, b.y, b.angle), b.w, b.h, false);
    for (auto& b : p.finish) box(body(w, b2_staticBody, b.x, b.y, b.angle), b.w, b.h, true);
    for (auto& b : p.fail) box(body(w, b2_staticBody, b.x, b.y, b.angle), b.w, b.h, true);
    for (auto& b : p.balls) circle(body(w, b2_dynamicBody, b.x, b.y, 0), 0.28f, false);
    for (auto& b : p.bombs) {
        b2Body* bomb = body(w, b2_dynamicBody, b.x, b.y, 0);
        circle(bomb, 0.3f, false);
        // The wider sensor circle only reports overlaps and pushes nothing; the solid one above
        // does the colliding.
        circle(bomb, 0.42f, true);
    }
    std::vector<b2Body*> pins;
    for (auto& pin : p.pins) {
        // Kinematic bodies move by their set velocity alone, so neither gravity nor the balls
        // shift a pin.
        b2Body* b = body(w, b2_kinematicBody, pin.x, pin.y, pin.angle);
        box(b, pin.length, 0.16f, false);
        box(b, pin.length + 0.5f, 0.7f, true);
        float a = pin.angle * float(M_PI) / 180.0f;
        // Covers the pull distance along the pin's angle in half a second: a pull of 3 at 0
        // degrees gives 6 units a second to the right.
        b->SetLinearVelocity({std::cos(a) * pin.pull / 0.5f, std::sin(a) * pin.pull / 0.5f});
        pins.push_back(b);
    }
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        // 25 steps of 0.02 s make that half second, so the pins stop here after exactly their pull
        // distance.
        if (i == 25)
            for (auto* b : pins) b->SetLinearVelocity({0, 0});
        // Uses the engine's own iteration counts, so the solver is asked for the same effort on
        // both sides.
        w.Step(float(kStep), eng::Physics2DWorld::kVelocityIterations, eng::Physics2DWorld::kPositionIterations);
    }
    return since(t0) / kFrames;
}

}  // namespace

Pair pullThePinFrame() {
    std::string error;
    auto puzzles = game::PinPuzzles::Load(GAME_SOURCE_DIR "/content/minigames/pullpin.json", error);
    Pair best;
    if (!puzzles) {
        std::printf("%s\n", error.c_str());
        return best;
    }
    for (int r = 0; r < kRounds; ++r) {
        double g = 0, b = 0;
        for (std::size_t i = 0; i < puzzles->puzzles.size(); ++i) {
            // Both sides play a puzzle back to back, so a slow spell of the machine tends to touch
            // both.
            g += gameRound(*puzzles, int(i));
            b += bareRound(puzzles->puzzles[i]);
        }
        best.engine = std::min(best.engine, g / double(puzzles->puzzles.size()));
        best.bare = std::min(best.bare, b / double(puzzles->puzzles.size()));
    }
    return best;
}

}  // namespace bench
