/*
 * Sends both kinds of contact through Touch, which sets isDone_ and has no way back; a collision
 * without a collider is ignored.
 */
#include "game/minigames/cleanmobile/Checkpoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "game/minigames/cleanmobile/Mask.h"

namespace game {

void Checkpoint::onCollisionEnter2D(const eng::Collision2D& collision) {
    if (collision.collider) Touch(*collision.collider);
}

void Checkpoint::Touch(const eng::Collider2D& other) {
    if (other.gameObject().compareTag(Mask::kTag)) isDone_ = true;
}

}  // namespace game
