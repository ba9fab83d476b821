// One icon piece of the memorize puzzle. While the placing phase runs (`_isActive`) the
// screen's press arms every free piece and its release sends every free piece back to its
// lower slot; an armed piece follows its own drag and asks the puzzle whether it has come
// near a free upper slot, where it locks for good.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/PointerHandlers.h"

namespace game::puzzles {

class UIMemorize;

class UIAppMemorize : public eng::Component, public eng::DragHandler {
public:
    static constexpr float kLockDistance = 0.25f;   // world units: below it a piece locks into a slot
    static constexpr float kRightDistance = 0.1f;   // world units: below it a piece is home
    static constexpr float kScatterSeconds = 1.0f;  // the move to a lower slot
    static constexpr float kReturnSeconds = 0.5f;   // back to the lower slot on release

    // Shows `sprite` and records the current position as home.
    void Init(const eng::Sprite& sprite);
    void MoveTo(eng::Vec3 pos);
    void DragDone(eng::Vec3 target);
    void Active() { _isActive = true; }
    bool IsRight() const;

    bool IsDragDone() const { return _isDragDone; }
    bool IsActive() const { return _isActive; }
    bool IsCanDrag() const { return _isCanDrag; }
    eng::Vec3 InitPoint() const { return _initPoint; }
    eng::Vec3 StartPoint() const { return _startPoint; }

    void OnPointerDrag(eng::PointerEventData& e);
    void onDrag(eng::PointerEventData& e) override { OnPointerDrag(e); }

protected:
    void onCreated() override;
    void update() override;

private:
    eng::Image* _imgIcon = nullptr;  // own image
    bool _isCanDrag = false, _isDragDone = false, _isActive = false;
    eng::Vec3 _initPoint{}, _startPoint{};
    UIMemorize* _uIMemorize = nullptr;  // the puzzle this piece belongs to (an ancestor)
};

}  // namespace game::puzzles
