// The charge-the-phone game: a drag-the-cable maze. While the primary pointer is held, the
// collider under the finger decides: the plug ("ElectricPlug") is picked up first (its box
// collider then goes off, so later queries see what lies under the finger); with the plug
// held, a wall ("Wall") loses and the socket ("Plug") wins. The held plug hangs
// kPlugBelowFinger under the finger and the cable gains a point at the finger whenever it
// is at least kMinPointSpacing from the last one. Lifting the finger leaves plug and cable
// where they are; the next press moves the plug there at once.
//
// States: inactive -> waiting for the plug (after Init) -> dragging -> won or lost.
#pragma once

#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Fwd.h"
#include "game/flow/LevelKind.h"

namespace game {

class ChargeThePhoneControl : public eng::Component {
public:
    static constexpr const char* kPlugTag = "ElectricPlug";
    static constexpr const char* kSocketTag = "Plug";
    static constexpr const char* kWallTag = "Wall";
    static constexpr float kPlugBelowFinger = 0.3f;
    static constexpr float kMinPointSpacing = 0.15f;

    // Designer-set.
    eng::LineRenderer* _lineRender = nullptr;              // the cable; none: the shown layout's
    std::vector<eng::Handle<eng::GameObject>> _allLevels;  // the layouts, inactive

    // level: the kind's counter, taken modulo the layouts.
    void Init(int level, LevelResult result = {});
    void AddPoint(eng::Vec3 newPoint);

    bool IsActive() const { return _isActive; }
    bool HoldsPlug() const { return _plug != nullptr; }
    eng::GameObject* Shown() const { return shown_.get(); }

protected:
    void onCreated() override;
    void update() override;

private:
    void PickUp(eng::GameObject& plug);
    void End(bool won);

    eng::Camera* _camera = nullptr;
    eng::Transform* _plug = nullptr;  // in the shown layout, a child of this object
    bool _isActive = false;
    eng::Vec3 _lastPointDraw;
    eng::Handle<eng::GameObject> shown_;
    LevelResult _result;
};

}  // namespace game
