/*
 * Links a ball to the game control above it: ActivePhysic makes its body dynamic, and the main
 * ball reports a win at its own centre when it hits a tagged object.
 */
#include "game/minigames/matchthem/LoveBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/minigames/matchthem/MatchThemControl.h"

namespace game {

void LoveBall::onCreated() {
    _matchThemControl = gameObject().getComponentInParent<MatchThemControl>();
    _rigidbody2D = gameObject().getComponent<eng::Rigidbody2D>();
}

void LoveBall::ActivePhysic() {
    if (_rigidbody2D) _rigidbody2D->setBodyType(eng::BodyType2D::Dynamic);
}

void LoveBall::onCollisionEnter2D(const eng::Collision2D& collision) {
    if (!_isMain || !collision.gameObject().compareTag(kTag)) return;
    // Looks again, in case the ball was created before a control stood above it.
    if (!_matchThemControl) _matchThemControl = gameObject().getComponentInParent<MatchThemControl>();
    if (_matchThemControl) _matchThemControl->ShowWin(gameObject().transform().position());
}

}  // namespace game
