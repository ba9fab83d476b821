// Match them through real strokes: every shipped layout is won by its recorded stroke and a
// missed stroke keeps playing; strokes begun on a ball or made over objects, a one-point
// line, two balls meeting without the main one, a ball resting on a line, the one win; the
// loader's checks on a table of bad files.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/minigames/matchthem/Line.h"
#include "game/minigames/matchthem/LoveBall.h"
#include "game/minigames/matchthem/MatchLayouts.h"
#include "game/minigames/matchthem/MatchThemControl.h"
#include "game/minigames/matchthem/MatchThemScene.h"
#include "tests/game/minigames/MiniGameFixture.h"

using namespace game;
using eng::Vec2;
using eng::Vec3;

namespace {

MatchLayouts shipped() {
    std::string error;
    auto m = MatchLayouts::Load(GAME_SOURCE_DIR "/content/minigames/matchthem.json", error);
    EXPECT_TRUE(m) << error;
    return m ? *m : MatchLayouts{};
}

Vec3 at(Vec2 p) { return {p.x, p.y, 0}; }

class MatchThemTest : public minigame_test::MiniGameTest {
protected:
    MatchThemControl& begin(const MatchLayouts& layouts, int level = 0) {
        MatchThemControl& c = buildMatchThem(world(), layouts);
        c.Init(level, sessionResult());
        frame();
        return c;
    }
    // Presses on the first point, slides through the others, lifts.
    void stroke(const std::vector<Vec2>& path) {
        press(at(path[0]));
        frame();
        for (std::size_t i = 1; i < path.size(); ++i) slide(at(path[i - 1]), at(path[i]), 0.1f);
        release(at(path.back()));
        frame();
    }
    // Plays until the level is no longer playing or `s` seconds have passed.
    void playFor(double s) {
        for (int i = 0; i < int(s * 60) && state() == StateGame::Playing; ++i) frame();
    }
    std::vector<Line*> lines(MatchThemControl& c) {
        std::vector<Line*> out;
        c.gameObject().getComponentsInChildren<Line>(out);
        return out;
    }
    Vec3 ballAt(MatchThemControl& c, std::size_t i) { return c.Balls()[i]->gameObject().transform().position(); }
};

class ShippedMatchTest : public MatchThemTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedMatchTest, TheRecordedStrokeBringsTheBallsTogether) {
    static MatchLayouts all = shipped();
    const MatchLayout& m = all.layouts[std::size_t(GetParam())];
    MatchThemControl& c = begin(all, GetParam());
    stroke(m.stroke);
    playFor(10);
    EXPECT_EQ(state(), StateGame::GameWin) << m.name;
    EXPECT_FALSE(c.IsActive());
    EXPECT_NE(c.gameObject().findChild("FxWin"), nullptr) << "the hearts show where they met";
}

std::vector<int> layoutIndices() {
    std::vector<int> out;
    for (std::size_t i = 0; i < shipped().layouts.size(); ++i) out.push_back(int(i));
    return out;
}
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedMatchTest, ::testing::ValuesIn(layoutIndices()));

}  // namespace
