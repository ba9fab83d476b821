// One app icon of the app-place puzzle. A press lifts it (half transparent, drawn on top);
// while dragged it follows the pointer and drops at once, finger still down, onto the first
// free spot within 0.15 world units (its own spot counts as taken). Released anywhere else
// it slides back in 0.25 s to where the drag began.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/PointerHandlers.h"

namespace game::puzzles {

class Spot;
class UIAppPlace;

class App : public eng::Component,
            public eng::PointerDownHandler,
            public eng::DragHandler,
            public eng::PointerUpHandler {
public:
    static constexpr float kReturnSeconds = 0.25f;
    static constexpr eng::Color kLifted{1, 1, 1, 0.5f};

    // `picture` tells the pictures apart (apps of one picture share it).
    void Init(Spot& spot, const eng::Sprite& sprite, int picture, UIAppPlace& appPlace);

    int Picture() const { return picture_; }
    Spot* GetSpot() const { return _spot; }
    bool IsCanDrag() const { return _isCanDrag; }

    void OnPointerDown(eng::PointerEventData& e);
    void OnDrag(eng::PointerEventData& e);
    void OnPointerUp(eng::PointerEventData& e);
    void onPointerDown(eng::PointerEventData& e) override { OnPointerDown(e); }
    void onDrag(eng::PointerEventData& e) override { OnDrag(e); }
    void onPointerUp(eng::PointerEventData& e) override { OnPointerUp(e); }

private:
    void dropOn(Spot& spot);

    eng::Image* _img = nullptr;  // own image
    bool _isCanDrag = false;
    eng::Vec3 _initPoint{};
    UIAppPlace* _appPlace = nullptr;
    Spot* _spot = nullptr;  // spots are children of the same widget, so they live as long
    int picture_ = -1;
};

}  // namespace game::puzzles
