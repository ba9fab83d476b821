// Shared set-up of the 2D physics tests: a scene with a Physics2DWorld, makers for the usual
// bodies, and a component that records its contact hooks with the fixed step they came in.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/TestWorld.h"

namespace physics2d_test {

// Gives a physics test its world, its objects and a record of what was reported to them. SetUp
// builds the scene and then adds the physics system, after which physics can be used; ball and box
// place objects, and body and collider fetch their components back. A ContactRecorder attached to
// an object turns each hook call into one entry of a ContactLog, which the test reads through
// count and whats. Recorders keep only a pointer to the log, so several can share one, and the log
// has to outlive them.
struct ContactLog {
    struct Entry {
        std::string what;   // "trigger-enter:Zone", "collision-stay:Floor", ...
        int step;
        eng::Collision2D collision;
    };
    std::vector<Entry> entries;

    int count(const std::string& what) const {
        int n = 0;
        // The whole string has to match, so "collision-stay" without the object's name finds
        // nothing; each match adds 1 because the bool converts to int.
        for (auto& e : entries) n += e.what == what;
        return n;
    }
    std::vector<std::string> whats() const {
        std::vector<std::string> out;
        for (auto& e : entries) out.push_back(e.what);
        return out;
    }
};

// Counts fixed steps itself (fixedUpdate runs before the step whose hooks follow).
class ContactRecorder : public eng::Component, public eng::ContactHandler2D {
public:
    explicit ContactRecorder(ContactLog& log) : log_(&log) {}
    int step = 0;

    void onTriggerEnter2D(eng::Collider2D& o) override { note("trigger-enter", o); }
    void onTriggerStay2D(eng::Collider2D& o) override { note("trigger-stay", o); }
    void onTriggerExit2D(eng::Collider2D& o) override { note("trigger-exit", o); }
    void onCollisionEnter2D(const eng::Collision2D& c) override { note("collision-enter", *c.collider, c); }
    void onCollisionStay2D(const eng::Collision2D& c) override { note("collision-stay", *c.collider, c); }
    void onCollisionExit2D(const eng::Collision2D& c) override { note("collision-exit", *c.collider, c); }

protected:
    void fixedUpdate() override { ++step; }

private:
    // Trigger hooks pass no collision, so their entries hold a default Collision2D. The name is
    // copied into the string here and stays readable after the other object is gone.
    void note(const char* what, eng::Collider2D& other, eng::Collision2D c = {}) {
        log_->entries.push_back({std::string(what) + ":" + other.gameObject().name(), step, c});
    }
    ContactLog* log_;
};

class Physics2DTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        makeScene();
        physics = &world().addSystem<eng::Physics2DWorld>(&world());
    }

    eng::GameObject& ball(const std::string& name, eng::Vec2 at, float radius = 0.25f) {
        auto& o = make(name);
        o.transform().setPosition(at);
        o.addComponent<eng::Rigidbody2D>();
        o.addComponent<eng::CircleCollider2D>().setRadius(radius);
        return o;
    }
    // No Rigidbody2D is added, so body() must not be called on the result unless the test adds one
    // first.
    eng::GameObject& box(const std::string& name, eng::Vec2 at, eng::Vec2 size, bool trigger = false) {
        auto& o = make(name);
        o.transform().setPosition(at);
        auto& c = o.addComponent<eng::BoxCollider2D>();
        c.setSize(size);
        c.setTrigger(trigger);
        return o;
    }
    static eng::Rigidbody2D& body(eng::GameObject& o) { return *o.getComponent<eng::Rigidbody2D>(); }
    static eng::Collider2D& collider(eng::GameObject& o) { return *o.getComponent<eng::Collider2D>(); }

    eng::Physics2DWorld* physics = nullptr;
    ContactLog contacts, otherContacts;  // outlive the world: exits are sent while it shuts down
};

}  // namespace physics2d_test
