/*
 * Reads the match-them layouts from JSON and refuses those whose pieces do not fit together. The
 * field readers first bound the numbers and demand the required keys; Check runs only after a
 * layout has read without error, because it compares pieces with each other and takes the first
 * stroke point. Cups become plain boxes in solids(), so the overlap test here and the scene
 * builder work from the same obstacles.
 */
#include "game/minigames/matchthem/MatchLayouts.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ContentFile.h"
#include "game/minigames/PointList.h"

namespace game {

namespace {

using eng::FieldReader;
using L = MatchLayout;

constexpr std::size_t kMaxStrokePoints = 200;

bool onScreen(eng::Vec2 p) { return std::fabs(p.x) <= L::kHalfWidth && std::fabs(p.y) <= L::kHalfHeight; }

void readBall(FieldReader& r, L::Ball& b) {
    r.onlyKeys({"x", "y", "main"});
    // The range is for the centre, one radius inside each side: x runs from -2.44 to 2.44, which
    // keeps the whole ball on the screen.
    r.number("x", b.x, -L::kHalfWidth + L::kBallRadius, L::kHalfWidth - L::kBallRadius);
    r.number("y", b.y, -L::kHalfHeight + L::kBallRadius, L::kTop);
    r.boolean("main", b.main);
    if (r.ok() && !(r.has("x") && r.has("y"))) r.fail({}, "needs x and y");
}

void readBox(FieldReader& r, L::Box& b) {
    r.onlyKeys({"x", "y", "w", "h", "angle"});
    if (r.ok() && !(r.has("x") && r.has("y") && r.has("w") && r.has("h"))) r.fail({}, "needs x, y, w and h");
    r.number("x", b.x, -L::kHalfWidth, L::kHalfWidth);
    r.number("y", b.y, -L::kHalfHeight, L::kHalfHeight);
    r.number("w", b.w, 0.1f, 2 * L::kHalfWidth);
    r.number("h", b.h, 0.1f, 2 * L::kHalfWidth);
    r.number("angle", b.angle, -180, 180);
}

void readCup(FieldReader& r, L::Cup& c) {
    r.onlyKeys({"x", "y", "w", "h"});
    if (r.ok() && !(r.has("x") && r.has("y") && r.has("w") && r.has("h"))) r.fail({}, "needs x, y, w and h");
    r.number("x", c.x, -L::kHalfWidth, L::kHalfWidth);
    r.number("y", c.y, -L::kHalfHeight, L::kTop);
    // The inside must be at least one ball wide, 0.72.
    r.number("w", c.w, 2 * L::kBallRadius, 2 * L::kHalfWidth);
    r.number("h", c.h, 0.2f, 2 * L::kHalfHeight);
}

void readLayout(FieldReader& r, MatchLayout& m) {
    r.onlyKeys({"name", "balls", "boxes", "cups", "stroke"});
    r.text("name", m.name, false);
    r.need("balls");
    m.balls = eng::readObjects<L::Ball>(r, "balls", readBall, 1);
    m.boxes = eng::readObjects<L::Box>(r, "boxes", readBox);
    m.cups = eng::readObjects<L::Cup>(r, "cups", readCup);
    m.stroke = readPointList(r, "stroke", 2, kMaxStrokePoints, onScreen, "must lie on the screen (|x| <= 2.8, |y| <= 5)");
    // Check must not see a half-read layout: it calls stroke.front(), which relies on the minimum
    // of two points asked for above.
    if (!r.ok()) return;
    if (std::string e = m.Check(); !e.empty()) r.failCheck(e);
}

std::string checkBalls(const L& m) {
    int mains = int(std::count_if(m.balls.begin(), m.balls.end(), [](const L::Ball& b) { return b.main; }));
    if (m.balls.size() < 2 || m.balls.size() > 3) return "balls: a layout has two or three balls";
    if (mains != 1) return "balls: exactly one ball is the main one (\"main\": true)";
    std::vector<L::Box> solids = m.solids();
    for (std::size_t i = 0; i < m.balls.size(); ++i) {
        eng::Vec2 c{m.balls[i].x, m.balls[i].y};
        std::string at = "balls[" + std::to_string(i) + "]";
        // Compares with earlier balls only, so each pair is tested once. Centres nearer than two
        // radii, 0.72, are refused, and the message names the later ball first.
        for (std::size_t j = 0; j < i; ++j)
            if (eng::Vec2::distance(c, {m.balls[j].x, m.balls[j].y}) < 2 * L::kBallRadius)
                return at + ": touches balls[" + std::to_string(j) + "] before the game starts";
        for (const auto& s : solids)
            if (s.overlapsCircle(c, L::kBallRadius)) return at + ": lies on an obstacle";
    }
    return {};
}

}  // namespace

// Turns the circle's centre back by the box's angle, so the box can be treated as upright, then
// clamps it to the half sizes to get the nearest point of the box. For an unturned 2 x 0.3 box at
// the origin and a ball centred at (0, 0.5), that point is (0, 0.15); 0.35 squared is less than
// 0.36 squared, so they overlap. A centre inside the box is its own nearest point, at distance 0.
// Mere touching does not count.
bool MatchLayout::Box::overlapsCircle(eng::Vec2 c, float r) const {
    // The centre in the box's own frame, then its nearest point of the box.
    float a = -angle * eng::kDegToRad, dx = c.x - x, dy = c.y - y;
    float lx = dx * std::cos(a) - dy * std::sin(a), ly = dx * std::sin(a) + dy * std::cos(a);
    float nx = std::clamp(lx, -w / 2, w / 2), ny = std::clamp(ly, -h / 2, h / 2);
    return (lx - nx) * (lx - nx) + (ly - ny) * (ly - ny) < r * r;
}

// A cup's (x, y) is the middle of its floor's bottom edge, and the walls start at that same
// height, overlapping the floor's ends. A cup at (1.2, -3.6) with w 1.2 and h 0.8 gives a floor
// 1.52 wide centred at y -3.52, and walls centred at x 0.52 and 1.88, which leaves 1.2 free
// between them.
std::vector<MatchLayout::Box> MatchLayout::solids() const {
    std::vector<Box> out = boxes;
    for (const Cup& c : cups) {
        float outer = c.w + 2 * kCupWall;
        out.push_back({c.x, c.y + kCupWall / 2, outer, kCupWall, 0});
        out.push_back({c.x - (c.w + kCupWall) / 2, c.y + c.h / 2, kCupWall, c.h, 0});
        out.push_back({c.x + (c.w + kCupWall) / 2, c.y + c.h / 2, kCupWall, c.h, 0});
    }
    return out;
}

std::string MatchLayout::Check() const {
    if (std::string e = checkBalls(*this); !e.empty()) return e;
    eng::Vec2 first = stroke.front();
    // The game ignores the pointer while it is over a ball, so a stroke beginning there would lose
    // its first points. Later points are not tested.
    for (const Ball& b : balls)
        if (eng::Vec2::distance(first, {b.x, b.y}) < kBallRadius) return "stroke: begins on a ball";
    return {};
}

std::optional<MatchLayouts> MatchLayouts::Load(const std::string& path, std::string& error) {
    return eng::loadContent<MatchLayouts>(path, error, [](FieldReader& top, MatchLayouts& out) {
        top.onlyKeys({"layouts"});
        top.need("layouts");
        out.layouts = eng::readObjects<MatchLayout>(top, "layouts", readLayout, 1);
    });
}

}  // namespace game
