// One dot of the lock pad: the number it adds to the drawn pattern, its picture and the one
// line segment that starts at it (point 0 on the dot, point 1 at the pointer or at the dot
// it was connected to).
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Math.h"
#include "engine/render/Fwd.h"

namespace game {

class LockDot : public eng::Component {
public:
    static constexpr eng::Color kRed{1, 0, 0, 1};
    static constexpr float kPulseScale = 0.15f;    // uniform scale at the top of the pulse
    static constexpr float kPulseSeconds = 0.5f;   // one way; two yoyo loops

    int _dotNumber = 0;  // designer-set
    int DotNumber() const { return _dotNumber; }
    bool IsConnected() const { return _isConnected; }

    void Show();                       // the demonstration pulse
    void Select();                     // the open end of the path
    void Connect(const LockDot& lockDot);  // fixes the segment's end at `lockDot`
    void DrawLine(eng::Vec3 point);    // the segment's free end follows `point`
    void ResetLine();                  // the free end back on the dot, unless connected

    eng::SpriteRenderer* spriteRenderer() const { return _spriteRenderer; }
    eng::LineRenderer* lineRenderer() const { return _lineRenderer; }

protected:
    void onCreated() override;

private:
    bool _isConnected = false;
    eng::LineRenderer* _lineRenderer = nullptr;      // on the same object
    eng::SpriteRenderer* _spriteRenderer = nullptr;  // on the same object
};

}  // namespace game
