// The lock-pattern game: demonstrates one pattern by pulsing its dots, then lets the player
// draw it by dragging from dot to dot with the primary pointer; the exact sequence unlocks
// the padlock and wins the level. There is no losing: a wrong path simply never wins.
//
// States: inactive -> demonstrating (after Init; input ignored) -> drawing (_isActive)
// -> won. Each frame while drawing and the pointer is held, the dot under the pointer (a
// 2D point query on _dotLayer) is selected or connected from the open end of the path;
// releasing snaps an unconnected open end back and keeps the path for the next press; so
// does a cancelled press (a system screen covered the pad under the finger).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/Sprite.h"
#include "engine/sequence/Routine.h"
#include "game/flow/LevelKind.h"
#include "engine/render/Fwd.h"
#include "engine/ui/Fwd.h"

namespace game {

class LockDot;

class LockControl : public eng::Component {
public:
    static constexpr float kShowInterval = 0.5f;  // seconds between demonstrated dots
    static constexpr const char* kRepeatTitle = "REPEAT PATTERN";
    static constexpr eng::Color kUnlockedColor{0, 1, 0, 1};

    // Designer-set.
    std::vector<std::string> _levels;         // patterns: digits indexing _lockDots
    std::vector<LockDot*> _lockDots;          // the pad's dots (children of this object)
    eng::LayerMask _dotLayer = eng::kAllLayers;  // where the dots' colliders lie
    eng::Text* _tmpTittle = nullptr;          // the title above the pad
    eng::SpriteRenderer* _imgLock = nullptr;  // the padlock picture
    eng::Sprite _spUnlock;                    // the open padlock, shown at the win

    void Init(int level, LevelResult result = {});  // level: the kind's counter
    void CheckWin();

    int LevelId() const { return _levelID; }
    bool IsActive() const { return _isActive; }
    const std::string& DrawnPass() const { return _curDrawPass; }
    const LockDot* CurrentDot() const { return _curLockDot; }

protected:
    void onCreated() override;
    void update() override;

private:
    eng::Routine IE_ShowLevel();
    void Draw();
    LockDot* dotAt(eng::Vec2 point) const;
    void SelectDot(LockDot& d);

    int _levelID = 0;
    bool _isActive = false;
    eng::Camera* _camera = nullptr;
    LockDot* _curLockDot = nullptr;  // a child of this object, so it lives as long
    std::string _curDrawPass;
    bool _held = false;  // the pointer was held last frame
    LevelResult _result;
};

}  // namespace game
