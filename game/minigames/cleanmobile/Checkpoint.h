// One hidden dirty spot of the clean-mobile game. It is done from the first contact (trigger
// or solid) with an object tagged "Mask" and stays done: a spot rubbed twice counts once.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics2d/ContactHandler2D.h"

namespace game {

class Checkpoint : public eng::Component, public eng::ContactHandler2D {
public:
    bool IsDone() const { return isDone_; }

    void onTriggerEnter2D(eng::Collider2D& other) override { Touch(other); }
    void onCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    void Touch(const eng::Collider2D& other);

    bool isDone_ = false;
};

}  // namespace game
