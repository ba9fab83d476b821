/*
 * Fades the shown layout's leftover dirt to transparent when its object is switched on, which
 * needs a layout chosen by Init beforehand.
 */
#include "game/minigames/cleanmobile/DirtFade.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/minigames/cleanmobile/CleanMobileControl.h"

namespace game {

void DirtFade::onEnable() {
    eng::GameObject* shown = control ? control->Shown() : nullptr;
    if (!shown) return;
    std::vector<eng::SpriteRenderer*> sprites;
    shown->getComponentsInChildren(sprites);
    for (eng::SpriteRenderer* s : sprites) {
        // buildSpot gives its smudges this setting; sprites without it keep their colour.
        if (s->maskInteraction != eng::MaskInteraction::VisibleOutsideMask) continue;
        world().tweens().tweenColor({s, s->gameObject()}, [s] { return s->color; }, [s](eng::Color c) { s->color = c; },
                                    s->color.withAlpha(0), kSeconds);
    }
}

}  // namespace game
