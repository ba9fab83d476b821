/*
 * Turns the pointer into card movement and judges a card by its x position alone. update handles
 * input first, then moves the card, and only then colours, judges and scales from the position
 * just reached. The card in play and the next one are kept as handles between frames, so the later
 * steps look them up again and stop if one is gone. A thrown card stays draggedObject after the
 * release, which lets it fly on to the judging line.
 */
#include "game/minigames/correctdirection/Swipe.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/HapticManager.h"
#include "game/minigames/correctdirection/IconTemplate.h"

namespace game {

namespace {

void haptic(HapticPreset p) {
    if (auto* h = HapticManager::I()) h->PlayHaptic(p);
}

int orderOf(const eng::GameObject& o) {
    auto* r = o.getComponent<eng::SpriteRenderer>();
    return r ? r->sortingOrder : 0;
}

// Ends exactly on the target once the rest of the way fits in one step, so a card cannot
// overshoot. At speedSwipe 12 and a frame of 1/60 s the step is 0.2.
eng::Vec3 moveTowards(eng::Vec3 from, eng::Vec3 to, float maxStep) {
    eng::Vec3 d = to - from;
    float len = d.length();
    return len <= maxStep || len == 0 ? to : from + d / len * maxStep;
}

}  // namespace

eng::Vec3 Swipe::pointerWorld() const {
    eng::Camera* cam = eng::Camera::main(world());
    return cam ? cam->screenToWorldPoint(world().input().mousePosition()) : eng::Vec3{};
}

void Swipe::update() {
    eng::Input& input = world().input();
    if (input.getMouseButtonDown(0)) Press(pointerWorld());
    if (input.getMouseButton(0) && draggedObject) DragObject(pointerWorld());
    if (input.getMouseButtonUp(0) && draggedObject) {
        float x = draggedObject->transform().position().x;
        comeBack = x > -kReturnBound && x < kReturnBound;
    } else if (held_ && !input.getMouseButton(0) && draggedObject) {
        comeBack = true;  // cancelled, not released: the card is no throw and goes back
    }
    // Stored after the tests above, which need last frame's value to notice a press that ended
    // without a release.
    held_ = input.getMouseButton(0);
    Move();
    checkColorArrow();
    ScaleDraggObjec2();
}

void Swipe::Press(eng::Vec3 p) {
    haptic(HapticPreset::LightImpact);
    auto* physics = world().system<eng::Physics2DWorld>();
    if (!physics) return;
    std::vector<eng::Collider2D*>& hits = hits_;  // reused: no allocation per press
    physics->overlapPointAll(p.xy(), hits);
    // Both start below 0, the order given to an object without a sprite. With hits of order 7 then
    // 8, card 7 is taken first and moves down to draggedObject2 when 8 beats it; with 8 then 7,
    // the second branch puts 7 there.
    int best = -1, second = -2;
    for (eng::Collider2D* c : hits) {
        eng::GameObject& o = c->gameObject();
        int order = orderOf(o);
        if (order > best) {
            draggedObject2 = draggedObject;
            draggedObject = o.handle();
            second = best;
            best = order;
        } else if (order > second) {
            draggedObject2 = o.handle();
            second = order;
        }
    }
    // Keeps the grabbed spot under the pointer: a card at x 0 grabbed at 0.2 gets offset -0.2, so
    // a pointer at 1.2 puts it at 1.0.
    if (!hits.empty() && draggedObject) offset = draggedObject->transform().position() - p;
}

void Swipe::DragObject(eng::Vec3 p) {
    draggedObject->transform().setPosition({p.x + offset.x, kStackY, 0});
}

void Swipe::Move() {
    eng::GameObject* card = draggedObject.get();
    if (!card) return;
    eng::Transform& t = card->transform();
    float step = speedSwipe * world().clock().deltaTime();
    float x = t.position().x;
    // comeBack wins over the position. A thrown card heads for x = -10 or 10, beyond the judging
    // line, so it is judged on the way.
    if (comeBack) t.setPosition(moveTowards(t.position(), {0, kStackY, 0}, step));
    else if (x < -kReturnBound) t.setPosition(moveTowards(t.position(), {-kAwayX, kStackY, 0}, step));
    else if (x > kReturnBound) t.setPosition(moveTowards(t.position(), {kAwayX, kStackY, 0}, step));
}

void Swipe::changeColor(eng::GameObject* gm, eng::Color color) {
    if (!gm) return;
    if (auto* r = gm->getComponent<eng::SpriteRenderer>()) r->color = color;
}

void Swipe::checkColorArrow() {
    eng::GameObject* card = draggedObject.get();
    // A destroyed card may still resolve for a while; without this test it could be judged and
    // counted twice.
    if (!card || card->isDestroyPending()) return;
    bool right = card->compareTag(IconTemplate::kRightTag), left = card->compareTag(IconTemplate::kLeftTag);
    if (!right && !left) return;
    float x = card->transform().position().x;
    if (x > -kNeutralBound && x < kNeutralBound) {
        changeColor(leftArrow.get(), eng::Color::black());
        changeColor(rightArrow.get(), eng::Color::black());
    }
    if (x > kNeutralBound && x < kJudgeBound) changeColor(rightArrow.get(), right ? kGreen : kRed);
    else if (x > kJudgeBound) Judge(*card, right, true);
    else if (x > -kJudgeBound && x < -kNeutralBound) changeColor(leftArrow.get(), left ? kGreen : kRed);
    else if (x < -kJudgeBound) Judge(*card, left, false);
}

void Swipe::Judge(eng::GameObject& card, bool correct, bool toRight) {
    card.destroy();
    haptic(correct ? HapticPreset::LightImpact : HapticPreset::MediumImpact);
    changeColor((toRight ? rightArrow : leftArrow).get(), eng::Color::black());
    if (correct) {
        ++countCheckWin;
    } else {
        result.lose();
    }
    CheckScore();
}

void Swipe::CheckScore() {
    if (countCheckWin == kWinCount) result.win();
}

void Swipe::ScaleDraggObjec2() {
    eng::GameObject* card = draggedObject.get();
    eng::GameObject* next = draggedObject2.get();
    if (!card || !next) return;
    float x = card->transform().position().x;
    if (x <= kNeutralBound && x >= -kNeutralBound) return;
    float d = eng::Vec3::distance(card->transform().position(), next->transform().position());
    // With the defaults a distance of 2.49 gives t = 0.5 and a scale of 0.165, and 3.49 gives the
    // full 0.3. A maxDistance of 0 would divide by zero.
    float t = std::clamp((d - kRevealStart) / maxDistance, 0.0f, 1.0f);
    float s = minScale + t * (maxScale - minScale);
    next->transform().setLocalScale({s, s, 1});
}

}  // namespace game
