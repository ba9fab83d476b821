// One love ball of the match-them game (tag "LoveBall"): a circle whose body hangs still
// (static) until ActivePhysic makes it dynamic. The main ball wins the level when it
// touches another love ball.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/physics2d/Fwd.h"

namespace game {

class MatchThemControl;

class LoveBall : public eng::Component, public eng::ContactHandler2D {
public:
    static constexpr const char* kTag = "LoveBall";

    bool _isMain = false;  // designer-set

    // The ball falls from now on; later calls change nothing.
    void ActivePhysic();

protected:
    void onCreated() override;
    void onCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    MatchThemControl* _matchThemControl = nullptr;  // above it, so it outlives the ball
    eng::Rigidbody2D* _rigidbody2D = nullptr;
};

}  // namespace game
