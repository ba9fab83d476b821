// A subsystem that takes part in the world's frame (physics, pointer events, rendering).
// Systems are called in the order they were added, at the fixed points of World::tick.
#pragma once

namespace eng {

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void beginFrame() {}              // after input, before the fixed steps
    virtual void physicsStep(float /*dt*/) {}  // after the physics-step hooks
    virtual void afterPhysicsStep() {}        // contact hooks
    virtual void frame() {}                   // after the frame hooks (pointer events)
    virtual void render() {}                  // after the late frame hooks
    virtual void endOfFrame() {}              // before deferred destruction
    virtual void shutdown() {}                // before the world destroys its scenes
};

}  // namespace eng
