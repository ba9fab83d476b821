/*
 * Builds the parts that mini-games have in common. buildMiniGameRoot makes the root object and
 * hangs the backdrop and a title canvas under it; a game then adds its own objects with placeChild
 * and paints them with paintSprite.
 */
#include "game/minigames/ScenePieces.h"

#include "game/minigames/Backdrop.h"
#include "game/minigames/SceneServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/ui/UiBuild.h"

namespace game {

eng::GameObject& placeChild(eng::World& w, eng::GameObject& parent, const std::string& name, eng::Vec3 at) {
    auto& o = w.createObject(name, &parent);
    // The position is relative to the parent, so a piece moves with it.
    o.transform().setLocalPosition(at);
    return o;
}

eng::SpriteRenderer& paintSprite(eng::GameObject& o, eng::Sprite s, eng::Color c, int order) {
    auto& r = o.addComponent<eng::SpriteRenderer>(std::move(s));
    r.color = c;
    r.sortingOrder = order;
    return r;
}

void buildTitle(eng::World& w, eng::GameObject& root, const TitleLook& look) {
    auto& canvas = w.createObject(root.name() + " Canvas", &root);
    canvas.addComponent<eng::Canvas>();
    // Half the reference height is the top edge, so the title sits 300 units below it and the hint
    // 90 lower.
    float top = eng::Canvas::kReferenceResolution.y / 2;
    game::ui::build::label(canvas, look.title, {1000, 115}, {0, top - 300}, 72, look.titleColor, true);
    if (!look.hint.empty())
        game::ui::build::label(canvas, look.hint, {1000, 64}, {0, top - 390}, 40, look.hintColor, false);
}

eng::GameObject& buildMiniGameRoot(eng::World& w, const char* name, eng::Color top, eng::Color bottom,
                                const TitleLook& title) {
    ensureSceneServices(w);
    auto& root = w.createObject(name);
    // Switched off before children are added, so the half-built game does not show.
    root.setActive(false);
    buildBackdrop(w, root, "Backdrop", {top, bottom});
    buildTitle(w, root, title);
    return root;
}

}  // namespace game
