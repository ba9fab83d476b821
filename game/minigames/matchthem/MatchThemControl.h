// The match-them game: the player draws lines in free space; lifting the finger turns the
// line into a physical body and drops every ball. The level is won, once, when the main ball
// touches another love ball; there is no way to lose.
//
// Each frame while active: with the primary pointer held, the world point under it is
// looked up in 2D physics; over any collider (a ball, an obstacle, an earlier line) the
// frame is skipped, so lines never run through objects; otherwise the point goes to the
// current line (a new one from _lineSample when there is none). On the frame the pointer
// is let go, a current line is released and every ball starts to fall; the next stroke
// starts a new line. A stroke that is cancelled (a system screen covered the game under
// the finger) is not a release: its line is dropped and the balls stay as they are.
//
// States: inactive -> drawing (balls held) -> falling (after the first release; more lines
// may be drawn) -> won (input ignored).
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Fwd.h"
#include "game/flow/LevelKind.h"

namespace game {

class Line;
class LoveBall;

class MatchThemControl : public eng::Component {
public:
    using LineTemplate = std::function<Line&(eng::GameObject& parent)>;
    using EffectTemplate = std::function<eng::GameObject&(eng::GameObject& parent, eng::Vec3 at)>;

    // Designer-set.
    LineTemplate _lineSample;                              // a drawn line, under the parent
    std::vector<eng::Handle<eng::GameObject>> _allLevels;  // the layouts, inactive
    EffectTemplate _fxWin;                                 // the win effect, at a point

    // level: the kind's counter, taken modulo the layouts.
    void Init(int level, LevelResult result = {});
    // Wins once, with the effect at `point`.
    void ShowWin(eng::Vec3 point);

    bool IsActive() const { return _isActive; }
    eng::GameObject* Shown() const { return shown_.get(); }
    const std::vector<LoveBall*>& Balls() const { return _loveBalls; }
    bool Drawing() const { return _curLine != nullptr; }

protected:
    void onCreated() override;
    void update() override;

private:
    void Draw(eng::Vec2 screenPoint);
    void LetGo();
    void DropLine();

    bool _isActive = false;
    eng::Camera* _camera = nullptr;
    Line* _curLine = nullptr;  // a child of this object, so it lives as long
    std::vector<LoveBall*> _loveBalls;
    eng::Handle<eng::GameObject> shown_;
    LevelResult _result;
};

}  // namespace game
