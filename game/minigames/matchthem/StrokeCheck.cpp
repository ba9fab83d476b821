/*
 * Replays recorded strokes through the real game code to see whether they win. strokeWins makes a
 * new world with an empty active scene, builds one layout in it and starts the control; only then
 * does Player feed touches, with a tick after each so that update() sees it. The win callback sets
 * a flag, which ends the waiting loop.
 */
#include "game/minigames/matchthem/StrokeCheck.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/minigames/matchthem/MatchLayouts.h"
#include "game/minigames/matchthem/MatchThemControl.h"
#include "game/minigames/matchthem/MatchThemScene.h"

namespace game {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kFingerStep = 0.1f;  // world units the finger moves a frame

class Player {
public:
    explicit Player(eng::World& w) : w_(w), camera_(eng::Camera::main(w)) {}

    void draw(const std::vector<eng::Vec2>& stroke) {
        w_.input().touchDown(0, toScreen(stroke.front()));
        w_.tick(kFrame);
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            eng::Vec2 a = stroke[i - 1], b = stroke[i];
            // Rounds the number of steps down, so a step can exceed 0.1: a segment of 0.25 takes
            // two steps of 0.125. A very short segment still gets one step, which lands on its
            // end.
            int n = std::max(1, int((b - a).length() / kFingerStep));
            for (int k = 1; k <= n; ++k) {
                w_.input().touchMove(0, toScreen(a + (b - a) * (float(k) / float(n))));
                w_.tick(kFrame);
            }
        }
        w_.input().touchUp(0, toScreen(stroke.back()));
        w_.tick(kFrame);
    }

private:
    eng::Vec2 toScreen(eng::Vec2 p) const { return camera_ ? camera_->worldToScreenPoint({p.x, p.y, 0}) : p; }

    eng::World& w_;
    eng::Camera* camera_;
};

}  // namespace

bool strokeWins(const MatchLayout& layout, double seconds) {
    eng::World w(1);
    w.scenes().registerScene("MatchThem stroke check", [](eng::World&, eng::Scene&) {});
    auto op = w.scenes().loadSceneAsync("MatchThem stroke check");
    w.tick(kFrame);
    if (!op->scene()) return false;
    w.scenes().setActiveScene(*op->scene());
    bool won = false;
    MatchThemControl& control = buildMatchThem(w, MatchLayouts{{layout}});
    control.Init(0, LevelResult{[&won] { won = true; }, {}});
    w.tick(kFrame);
    Player(w).draw(layout.stroke);
    // Waits at most about 600 ticks for the default 10 s, counted from the release; a win during
    // the stroke skips the loop.
    for (int i = 0; i < int(seconds / kFrame) && !won; ++i) w.tick(kFrame);
    // `won` is declared after the world and so is destroyed before it; shutting down here ends the
    // game while the callback's reference is still valid.
    w.shutdown();
    return won;
}

std::string checkStrokes(const MatchLayouts& layouts, const std::string& file) {
    for (std::size_t i = 0; i < layouts.layouts.size(); ++i)
        if (!strokeWins(layouts.layouts[i]))
            return file + ": layouts[" + std::to_string(i) + "]: stroke: does not bring the main ball to another ball within 10 s";
    return {};
}

}  // namespace game
