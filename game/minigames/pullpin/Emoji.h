// One ball of a pull-the-pin puzzle (a dynamic body tagged "Emoji"). A dark ball turns
// white while it touches a white one; entering a "FinishZone" trigger counts for its
// puzzle, entering a "FailZone" trigger loses the level.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/render/Fwd.h"

namespace game {

class Level;

class Emoji : public eng::Component, public eng::ContactHandler2D {
public:
    static constexpr const char* kTag = "Emoji";
    static constexpr const char* kFinishTag = "FinishZone";
    static constexpr const char* kFailTag = "FailZone";
    static constexpr float kWhiteTolerance = 1e-10f;  // squared RGBA distance to white

    bool IsLight() const { return isLight_; }

protected:
    void start() override;
    void onCollisionStay2D(const eng::Collision2D& collision) override;
    void onTriggerEnter2D(eng::Collider2D& other) override;

private:
    void TurnWhite();

    Level* _level = nullptr;  // the puzzle above it, which outlives it
    eng::SpriteRenderer* _render = nullptr;
    bool isLight_ = false;
};

}  // namespace game
