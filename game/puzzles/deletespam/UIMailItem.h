// The swipeable face of one inbox row. A drag slides it sideways by the pointer's
// horizontal movement times `_speedMove` times the frame time; once it is 175 units or
// more off centre, either way, the row is deleted (the puzzle is told first). Released
// short of that, it slides back to the centre in 0.5 s.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/PointerHandlers.h"

namespace game::puzzles {

class UIMail;

class UIMailItem : public eng::Component, public eng::DragHandler, public eng::PointerUpHandler {
public:
    static constexpr float kDeleteAt = 175;      // canvas units off centre
    static constexpr float kReturnSeconds = 0.5f;

    bool _isWork = false;      // designer-set: the row is a work mail
    float _speedMove = 500;    // gain on the pointer's horizontal movement

    void OnDrag(eng::PointerEventData& e);
    void OnPointerUp(eng::PointerEventData& e);
    void onDrag(eng::PointerEventData& e) override { OnDrag(e); }
    void onPointerUp(eng::PointerEventData& e) override { OnPointerUp(e); }

protected:
    void onCreated() override;

private:
    eng::RectTransform* _rect = nullptr;  // own
    UIMail* _uiMail = nullptr;            // the nearest ancestor puzzle
};

}  // namespace game::puzzles
