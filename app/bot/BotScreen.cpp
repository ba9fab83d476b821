/*
 * Answers questions about the screen by searching the world afresh on each call; nothing is
 * cached, so an answer holds only for the frame it was asked in. Button searches share topmost(),
 * which tests the button's centre first against the services' overlay and then against the game's
 * UI raycast. Collider positions and screen points are converted through the main camera, and
 * overlay rectangles are scaled from the overlay's own view size.
 */
#include "app/bot/BotScreen.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdk/SdkServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bot {

namespace {

bool labelled(eng::GameObject& o, std::string_view label) {
    std::vector<eng::Text*> texts;
    o.getComponentsInChildren<eng::Text>(texts);
    for (auto* t : texts)
        if (t->isActiveAndEnabled() && t->text() == label) return true;
    return false;
}

}  // namespace

std::optional<std::string> BotScreen::overlayAt(eng::Vec2 at) const {
    auto* sdk = eng::sdk::SdkServices::of(*world_);
    if (!sdk) return std::nullopt;
    auto& overlay = sdk->overlay();
    // A full-screen advertisement or the form takes the press wherever it lands, so both are
    // tested before the views, which count only inside their rectangles.
    if (overlay.fullScreen()) return "a full-screen advertisement";
    if (overlay.form()) return "the consent form";
    for (const auto& v : overlay.views()) {
        if (!v.onScreen()) continue;
        if (fromOverlay(v.rect).contains(at)) return v.format == eng::sdk::AdFormat::MRec ? "the medium rectangle" : "the banner";
    }
    return std::nullopt;
}

eng::Rect BotScreen::fromOverlay(eng::Rect r) const {
    auto* sdk = eng::sdk::SdkServices::of(*world_);
    eng::Vec2 ov = sdk ? sdk->overlay().viewSize() : size();
    eng::Vec2 s = size();
    // An overlay without a size yet would divide by zero below, so its rectangle is returned
    // unscaled.
    if (ov.x <= 0 || ov.y <= 0) return r;
    // With an overlay of 270x480 and a view of 540x960, the rectangle (10, 20, 100, 50) becomes
    // (20, 40, 200, 100).
    return {r.x * s.x / ov.x, r.y * s.y / ov.y, r.w * s.x / ov.x, r.h * s.y / ov.y};
}

std::optional<ButtonSight> BotScreen::button(std::string_view label) const {
    return topmost([label](eng::GameObject& o) { return labelled(o, label); });
}

std::optional<ButtonSight> BotScreen::buttonNamed(std::string_view name) const {
    return topmost([name](eng::GameObject& o) { return o.name() == name; });
}

// Returns the first match that a press reaches, or the first match of all when none is reachable,
// so that the caller can still learn what covers it.
std::optional<ButtonSight> BotScreen::topmost(const std::function<bool(eng::GameObject&)>& matches) const {
    std::optional<ButtonSight> found;
    for (auto* b : world_->findObjectsOfType<eng::Button>()) {
        if (!b->isActiveAndEnabled() || !matches(b->gameObject())) continue;
        auto* rt = b->gameObject().getComponent<eng::RectTransform>();
        if (!rt) continue;
        ButtonSight s;
        s.at = rt->screenRect().center();
        // A button that is not interactable is still reported; the caller decides whether to press
        // it.
        s.interactable = b->interactable();
        // The overlay goes first because it would take the press before the game's UI does.
        if (auto over = overlayAt(s.at)) {
            s.coveredBy = *over;
        } else if (auto* events = world_->system<eng::EventSystem>()) {
            auto hit = events->raycastUi(s.at);
            eng::GameObject* h = hit ? hit->object.get() : nullptr;
            // A press on a child, such as the label, counts as reaching the button.
            s.reachable = h && (h == &b->gameObject() || h->isChildOf(b->gameObject()));
            if (!s.reachable) s.coveredBy = h ? "\"" + h->name() + "\"" : "nothing (the press reaches no UI)";
        }
        // Replaces the kept sight only when it is unreachable and this one is reachable: of a
        // covered, a reachable and another reachable button, the second is returned.
        if (!found || (s.reachable && !found->reachable)) found = s;
    }
    return found;
}

std::vector<UiSight> BotScreen::ui(std::string_view name) const {
    std::vector<UiSight> out;
    for (auto* rt : world_->findObjectsOfType<eng::RectTransform>()) {
        if (!rt->gameObject().activeInHierarchy() || rt->gameObject().name() != name) continue;
        eng::Rect r = rt->screenRect();
        UiSight s{r.center(), {r.w, r.h}, {}, {}};
        auto* img = rt->gameObject().getComponent<eng::Image>();
        // Only an enabled image on the element itself counts; images of its children leave the
        // picture empty.
        if (img && img->isActiveAndEnabled() && img->sprite.definition()) s.picture = img->sprite.definition()->source;
        std::vector<eng::Text*> texts;
        rt->gameObject().getComponentsInChildren<eng::Text>(texts);
        for (auto* t : texts)
            if (t->isActiveAndEnabled()) {
                s.text = t->text();
                break;
            }
        out.push_back(std::move(s));
    }
    return out;
}

bool BotScreen::showsText(std::string_view text) const {
    for (auto* t : world_->findObjectsOfType<eng::Text>())
        if (t->isActiveAndEnabled() && t->text() == text) return true;
    return false;
}

// The point is the object's own position, not the centre of its collider's shape.
std::vector<eng::Vec2> BotScreen::colliders(std::string_view name) const {
    std::vector<eng::Vec2> out;
    for (auto* c : world_->findObjectsOfType<eng::Collider2D>())
        if (c->isActiveAndEnabled() && c->gameObject().name() == name)
            out.push_back(toScreen(c->gameObject().transform().position()));
    return out;
}

std::optional<eng::Vec2> BotScreen::collider(std::string_view name) const {
    auto all = colliders(name);
    if (all.empty()) return std::nullopt;
    return all.front();
}

std::optional<std::string> BotScreen::topColliderAt(eng::Vec2 at) const {
    auto* physics = world_->system<eng::Physics2DWorld>();
    if (!physics) return std::nullopt;
    std::optional<std::string> top;
    int best = 0;
    for (auto* c : physics->overlapPointAll(toWorld(at).xy())) {
        auto* r = c->gameObject().getComponent<eng::SpriteRenderer>();
        // An object without a sprite renderer competes with order 0.
        int order = r ? r->sortingOrder : 0;
        // The first collider is taken whatever its order, so negative orders work too; on a tie
        // the earlier one stays. Orders -3, 2, 2 give the second.
        if (!top || order > best) top = c->gameObject().name(), best = order;
    }
    return top;
}

eng::Vec3 BotScreen::toWorld(eng::Vec2 screen) const {
    auto* cam = eng::Camera::main(*world_);
    // Without a main camera the coordinates pass through unchanged, and toScreen() does the same
    // in reverse.
    return cam ? cam->screenToWorldPoint(screen) : eng::Vec3{screen.x, screen.y, 0};
}

eng::Vec2 BotScreen::toScreen(eng::Vec3 world) const {
    auto* cam = eng::Camera::main(*world_);
    return cam ? cam->worldToScreenPoint(world) : eng::Vec2{world.x, world.y};
}

eng::Vec2 BotScreen::size() const {
    auto* cam = eng::Camera::main(*world_);
    // The fallback size keeps callers working with a nonzero view when there is no main camera.
    return cam ? cam->viewportSize() : eng::Vec2{540, 960};
}

}  // namespace bot
