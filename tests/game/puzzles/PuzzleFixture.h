// The in-panel puzzles in a small gameplay scene: the session, haptics and sounds of the
// mini-game fixture, the shipped content, and touches aimed at UI elements (view pixels at
// an element's centre, moved in small steps a frame each).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/ContentFolder.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace puzzle_test {

class PuzzleTest : public minigame_test::MiniGameTest {
protected:
    // A shipped content file, loaded as the game loads it.
    template <class Content>
    Content shipped(const std::string& file) {
        std::string error;
        auto c = Content::Load(game::ContentFolderSO{}.file(file), error);
        EXPECT_TRUE(c.has_value()) << error;
        return c ? *c : Content{};
    }

    static eng::Vec2 at(const eng::GameObject& o) {
        return o.getComponent<eng::RectTransform>()->screenRect().center();
    }
    static eng::Vec2 at(const eng::Component& c) { return at(c.gameObject()); }

    // Slides the held finger from `from` to `to` in steps of about `step` pixels.
    void glide(eng::Vec2 from, eng::Vec2 to, float step = 6) {
        int n = std::max(1, int(eng::Vec2::distance(from, to) / step));
        for (int i = 1; i <= n; ++i) {
            touchMove(from + (to - from) * (float(i) / float(n)));
            frame();
        }
    }
    // Press at `from`, glide to `to`, and keep the finger down.
    void dragHeld(eng::Vec2 from, eng::Vec2 to) {
        touchDown(from);
        frame();
        glide(from, to);
    }
    void drag(eng::Vec2 from, eng::Vec2 to) {
        dragHeld(from, to);
        touchUp(to);
        frame();
    }
};

}  // namespace puzzle_test
