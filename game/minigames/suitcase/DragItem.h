// One item of the suitcase game. A press on its collider picks it up (light haptic); while
// that finger stays down the item follows it at the offset of the press; the release lets
// it go (light haptic). Every physics step its trigger contacts decide its colour and
// whether it counts as placed (`_inGreenZone`):
//   - on "Suitcase", once it has crossed the rim: placed; green while held, its own tint
//     once let go;
//   - on "BorderSuitcase" (the rim): red, not placed, and it must cross the rim again;
//   - on "ItemInSuitcase" (packed things and the other items): red, not placed.
// A rim or "ItemInSuitcase" overlap wins over the suitcase in the same step, whatever the
// order the contacts come in. Leaving the suitcase area (an item flicked out past the rim
// within one step) unplaces it and restores its tint.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/render/Fwd.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class DragItem : public eng::Component,
                 public eng::ContactHandler2D,
                 public eng::PointerDownHandler,
                 public eng::PointerUpHandler {
public:
    static constexpr const char* kSuitcaseTag = "Suitcase";
    static constexpr const char* kBorderTag = "BorderSuitcase";
    static constexpr const char* kPackedTag = "ItemInSuitcase";
    static constexpr eng::Color kGreen{0, 1, 0, 1};
    static constexpr eng::Color kRed{1, 0, 0, 1};
    static constexpr const char* kBackToOriginalLog = "green sau khi va cham va trong suitcase";

    bool InGreenZone() const { return _inGreenZone; }
    bool IsInSuitcase() const { return _isInSuitcase; }
    bool IsHeld() const { return held_; }
    eng::Color Tint() const;
    eng::Color OriginalColor() const { return _originalColor; }

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    void onTriggerEnter2D(eng::Collider2D& other) override { Zone(other); }
    void onTriggerStay2D(eng::Collider2D& other) override { Zone(other); }
    void onTriggerExit2D(eng::Collider2D& other) override;

protected:
    void onCreated() override;
    void fixedUpdate() override { offThisStep_ = false; }
    void update() override;

private:
    void Zone(eng::Collider2D& other);
    void Paint(eng::Color c);
    eng::Vec3 PointerWorld(eng::Vec2 screen) const;

    eng::Vec3 _dragOffset;
    eng::SpriteRenderer* _myMaterial = nullptr;
    eng::Color _originalColor = eng::Color::white();
    bool _isInSuitcase = false;
    bool _inGreenZone = false;
    bool _greenToOriginalColor = false;
    bool held_ = false;
    bool offThisStep_ = false;  // a rim or packed overlap came in this step
};

}  // namespace game
