/*
 * Moves an item with the pointer and judges its place from trigger contacts. The pointer handlers
 * and update() set the position and _greenToOriginalColor; Zone() and onTriggerExit2D() set the
 * colour and the placed flag. The two sides meet only in _greenToOriginalColor, which Zone() reads
 * to choose between green and the item's own tint.
 */
#include "game/minigames/suitcase/DragItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEventData.h"
#include "game/audio/HapticManager.h"

namespace game {

namespace {

void lightHaptic() {
    if (auto* h = HapticManager::I()) h->PlayHaptic(HapticPreset::LightImpact);
}

}  // namespace

void DragItem::onCreated() {
    _myMaterial = gameObject().getComponent<eng::SpriteRenderer>();
    // Taken before anything paints the item, since every later restore uses it. Without a sprite
    // renderer it stays white.
    if (_myMaterial) _originalColor = _myMaterial->color;
}

eng::Color DragItem::Tint() const { return _myMaterial ? _myMaterial->color : _originalColor; }

void DragItem::Paint(eng::Color c) {
    if (_myMaterial) _myMaterial->color = c;
}

eng::Vec3 DragItem::PointerWorld(eng::Vec2 screen) const {
    // With no main camera the pointer maps to the world origin.
    eng::Camera* cam = eng::Camera::main(world());
    eng::Vec3 p = cam ? cam->screenToWorldPoint(screen) : eng::Vec3{};
    return {p.x, p.y, 0};
}

void DragItem::onPointerDown(eng::PointerEventData& e) {
    _greenToOriginalColor = false;
    eng::Vec3 at = transform().position(), p = PointerWorld(e.position);
    // An item at (1, 2) pressed at (0.8, 1.5) keeps the offset (0.2, 0.5). The third value is the
    // item's own z, not a difference, because PointerWorld() flattens z to 0.
    _dragOffset = {at.x - p.x, at.y - p.y, at.z};
    held_ = true;
    lightHaptic();
}

void DragItem::update() {
    eng::Input& input = world().input();
    if (!held_ || !input.getMouseButton(0)) return;
    _greenToOriginalColor = false;
    eng::Vec3 p = PointerWorld(input.mousePosition());
    transform().setPosition({p.x + _dragOffset.x, p.y + _dragOffset.y, _dragOffset.z});
}

void DragItem::onPointerUp(eng::PointerEventData&) {
    held_ = false;
    // Nothing is repainted here: the tint returns at the next suitcase contact that Zone()
    // handles.
    _greenToOriginalColor = true;
    lightHaptic();
}

void DragItem::Zone(eng::Collider2D& other) {
    eng::GameObject& o = other.gameObject();
    if (o.compareTag(kSuitcaseTag) && _isInSuitcase) {
        // A red contact earlier in the step blocks this branch, and one arriving later overwrites
        // it below, so both orders end red.
        if (!offThisStep_) {
            _inGreenZone = true;
            Paint(_greenToOriginalColor ? _originalColor : kGreen);
        }
    } else if (o.compareTag(kPackedTag)) {
        Paint(kRed);
        _inGreenZone = false;
        offThisStep_ = true;
    }
    if (o.compareTag(kBorderTag)) {
        Paint(kRed);
        _isInSuitcase = false;
        _inGreenZone = false;
        offThisStep_ = true;
    }
}

void DragItem::onTriggerExit2D(eng::Collider2D& other) {
    eng::GameObject& o = other.gameObject();
    if (o.compareTag(kBorderTag)) {
        // Leaving the rim on either side sets this; being placed still takes a contact with the
        // suitcase area in Zone().
        _isInSuitcase = true;
        Paint(_originalColor);
    } else if (o.compareTag(kPackedTag) && _isInSuitcase) {
        Paint(_originalColor);
        eng::log::info(kBackToOriginalLog);
    } else if (o.compareTag(kSuitcaseTag)) {
        _inGreenZone = false;  // out past the rim within one step never touched it
        Paint(_originalColor);
    }
}

}  // namespace game
