/*
 * Moves one icon piece through its round: Init records its home, MoveTo sends it to a lower slot,
 * Active lets presses arm it, and DragDone locks it. Drags only report the new position; the
 * puzzle decides whether a slot is near enough and calls DragDone back.
 */
#include "game/puzzles/memorize/UIAppMemorize.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/puzzles/Feedback.h"
#include "game/puzzles/PuzzleWidget.h"
#include "game/puzzles/memorize/UIMemorize.h"

namespace game::puzzles {

void UIAppMemorize::onCreated() {
    _imgIcon = gameObject().getComponent<eng::Image>();
    _uIMemorize = gameObject().getComponentInParent<UIMemorize>();
}

void UIAppMemorize::Init(const eng::Sprite& sprite) {
    if (!_imgIcon) _imgIcon = gameObject().getComponent<eng::Image>();
    if (_imgIcon) _imgIcon->sprite = sprite;
    // The piece must already stand on its home slot, because IsRight later measures against this
    // point.
    _initPoint = transform().position();
}

void UIAppMemorize::MoveTo(eng::Vec3 pos) {
    eng::tween::move(transform(), pos, kScatterSeconds);
    // Set at once rather than when the move ends, so a release has the final lower position to
    // return to.
    _startPoint = pos;
}

// Press and release are the screen's, not the piece's.
void UIAppMemorize::update() {
    if (!_isActive || _isDragDone) return;
    const eng::Input& input = world().input();
    if (input.getMouseButtonUp(0)) {
        _isCanDrag = false;
        eng::tween::move(transform(), _startPoint, kReturnSeconds);
    } else if (input.getMouseButtonDown(0)) {
        _isCanDrag = true;
    }
}

void UIAppMemorize::OnPointerDrag(eng::PointerEventData& e) {
    if (!_isCanDrag) return;
    // Stops a running return move, which would otherwise keep pulling the piece away from the
    // pointer.
    world().tweens().killTweensOf(&transform());
    eng::Vec3 p = e.worldPosition;
    transform().setPosition({p.x, p.y, transform().position().z});
    if (_uIMemorize) _uIMemorize->CheckDragDone(*this);
}

void UIAppMemorize::DragDone(eng::Vec3 target) {
    _isActive = false;
    // The rest of the same drag is now ignored, and update cannot arm the piece again once
    // _isDragDone is set.
    _isCanDrag = false;
    _isDragDone = true;
    world().tweens().killTweensOf(&transform());
    transform().setPosition(target);
    haptic(HapticPreset::LightImpact);
    sound(TypeSound::SFX_Switch);
}

bool UIAppMemorize::IsRight() const { return panelDistance(transform().position(), _initPoint) < kRightDistance; }

}  // namespace game::puzzles
