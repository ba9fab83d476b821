// The clean-mobile game: rub the dirty phone screen clean. While the primary pointer is
// held, a point query on `_layerMobile` (the phone screen's collider) under the finger
// stamps a cleaning mark there, a child of this object, whenever the hit point lies at
// least kMinMarkSpacing from the last mark (the first from the origin). Marks touch the
// hidden checkpoints through physics contacts a step later; on even frames, still while
// held, the game is won once every checkpoint of the shown layout is done: `_fxDone`
// plays once and the level reports its win. There is no way to lose.
//
// States: inactive -> rubbing (after Init) -> clean (won; input ignored).
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/Fwd.h"
#include "game/flow/LevelKind.h"

namespace game {

class Checkpoint;

class CleanMobileControl : public eng::Component {
public:
    static constexpr float kMinMarkSpacing = 0.15f;
    // Makes one cleaning mark under `parent` (tag "Mask", the Mask marker, a collider).
    using MaskTemplate = std::function<eng::GameObject&(eng::World&, eng::GameObject& parent)>;

    // Designer-set.
    MaskTemplate _maskSample;
    eng::LayerMask _layerMobile = eng::kAllLayers;       // the phone screen's layer
    std::vector<eng::Handle<Checkpoint>> _checkPoints;   // every layout's checkpoints
    std::vector<eng::Handle<eng::GameObject>> _allLevels;  // the layouts, inactive
    eng::Handle<eng::ParticleBurst> _fxDone;             // on an inactive object, shown when clean

    // level: the kind's counter, taken modulo the layouts.
    void Init(int level, LevelResult result = {});
    // Whether every checkpoint of the shown layout is done (true when it has none).
    bool IsDone() const;

    bool IsActive() const { return _isActive; }
    eng::GameObject* Shown() const { return shown_.get(); }
    int MarkCount() const { return marks_; }

protected:
    void onCreated() override;
    void update() override;

private:
    void Stamp(eng::Vec3 at);
    void Clean();

    eng::Camera* _camera = nullptr;
    eng::Vec3 _lastPoint;
    bool _isActive = false;
    eng::Handle<eng::GameObject> shown_;
    // Only the shown layout's checkpoints count: the others are never on screen, so with
    // them in, the screen could never come clean.
    std::vector<eng::Handle<Checkpoint>> shownCheckPoints_;
    int marks_ = 0;
    bool fxPlayed_ = false;
    LevelResult _result;
};

}  // namespace game
