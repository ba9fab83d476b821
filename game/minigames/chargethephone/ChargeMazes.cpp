/*
 * Loads the mazes and refuses those whose layout or example paths do not work. Load hands each
 * entry to readMaze, which fills a ChargeMaze through the field reader and then runs Check on it.
 * Check tests the boxes against each other first and then walks both paths with checkPath. The
 * reader carries the first stage's errors, while Check returns its first problem as text.
 */
#include "game/minigames/chargethephone/ChargeMazes.h"

#include <cmath>
#include <functional>

#include "engine/data/ContentFile.h"
#include "game/minigames/PointList.h"

namespace game {

namespace {

// An eighth of the thinnest allowed wall (0.4), so a path straight across a wall has points on it.
constexpr float kWalkStep = 0.05f;

using eng::FieldReader;

bool onScreen(eng::Vec2 p) {
    return std::fabs(p.x) <= ChargeMaze::kHalfWidth && std::fabs(p.y) <= ChargeMaze::kHalfHeight;
}

eng::Vec2 point(FieldReader& parent, const char* key) {
    eng::Vec2 p;
    FieldReader r = parent.child(key);
    r.onlyKeys({"x", "y"});
    r.number("x", p.x, -ChargeMaze::kHalfWidth, ChargeMaze::kHalfWidth);
    r.number("y", p.y, -ChargeMaze::kHalfHeight, ChargeMaze::kHalfHeight);
    // A point with only one coordinate is refused as a whole.
    if (r.ok() && !(r.has("x") && r.has("y"))) r.fail({}, "needs x and y");
    return p;
}

void readWall(FieldReader& w, ChargeMaze::Box& b) {
    w.onlyKeys({"x", "y", "w", "h"});
    if (w.ok() && !(w.has("x") && w.has("y") && w.has("w") && w.has("h"))) w.fail({}, "needs x, y, w and h");
    w.number("x", b.x, -ChargeMaze::kHalfWidth, ChargeMaze::kHalfWidth);
    w.number("y", b.y, -ChargeMaze::kHalfHeight, ChargeMaze::kHalfHeight);
    // Sizes from 0 to 10 pass here; the minimum thickness is left to Check, which knows the wall's
    // index.
    w.number("w", b.w, 0, 2 * ChargeMaze::kHalfHeight);
    w.number("h", b.h, 0, 2 * ChargeMaze::kHalfHeight);
}

void readMaze(FieldReader& r, ChargeMaze& m) {
    r.onlyKeys({"name", "plug", "socket", "walls", "solution", "wrong"});
    r.text("name", m.name, false);
    if (r.ok() && !(r.has("plug") && r.has("socket"))) r.fail({}, "needs \"plug\" and \"socket\"");
    m.plug = point(r, "plug");
    m.socket = point(r, "socket");
    m.walls = eng::readObjects<ChargeMaze::Box>(r, "walls", readWall);
    // The numbers in this text repeat kHalfWidth and kHalfHeight, so change them together.
    const char* offScreen = "must lie on the screen (|x| <= 2.8, |y| <= 5)";
    m.solution = readPointList(r, "solution", 2, std::size_t(-1), onScreen, offScreen);
    m.wrong = readPointList(r, "wrong", 2, std::size_t(-1), onScreen, offScreen);
    // Check reads the first point of each path, and a failed readPointList can return an empty
    // list, so a failed reader must stop here.
    if (!r.ok()) return;
    if (std::string e = m.Check(); !e.empty()) r.failCheck(e);
}

// Calls `visit` on points every kWalkStep along the path; stops when it returns false.
void walk(const std::vector<eng::Vec2>& pts, const std::function<bool(eng::Vec2)>& visit) {
    for (std::size_t i = 1; i < pts.size(); ++i) {
        eng::Vec2 a = pts[i - 1], b = pts[i];
        // Rounding up keeps steps at or below kWalkStep: a segment of 0.12 gives 2.4, so 3 steps
        // of 0.04. The minimum of 1 avoids dividing by zero when two points coincide.
        int n = std::max(1, int(std::ceil((b - a).length() / kWalkStep)));
        // Later segments start at 1 because their first point was already visited as the end of
        // the segment before.
        for (int k = i == 1 ? 0 : 1; k <= n; ++k)
            if (!visit(a + (b - a) * (float(k) / float(n)))) return;
    }
}

std::string checkPath(const ChargeMaze& m, const std::vector<eng::Vec2>& pts, bool toSocket) {
    const char* key = toSocket ? "solution" : "wrong";
    if (!m.plugBox().contains(pts.front())) return std::string(key) + ": the first point must be on the plug";
    std::string why;
    bool ended = false;
    // The walk stops at the first error or at the first point on the goal, so whatever the path
    // does after reaching its goal is not checked.
    walk(pts, [&](eng::Vec2 p) {
        bool wall = m.onWall(p), socket = m.socketBox().contains(p);
        if (toSocket && wall) why = "solution: passes over a wall";
        if (!toSocket && socket) why = "wrong: passes over the socket";
        ended = toSocket ? socket : wall;
        return why.empty() && !ended;
    });
    if (!why.empty()) return why;
    if (!ended) return toSocket ? "solution: does not reach the socket" : "wrong: does not reach a wall";
    return {};
}

}  // namespace

bool ChargeMaze::Box::contains(eng::Vec2 p) const {
    // Points on the edge count as inside.
    return std::fabs(p.x - x) <= w / 2 && std::fabs(p.y - y) <= h / 2;
}

bool ChargeMaze::Box::overlaps(const Box& o) const {
    // Strict, so boxes that only touch do not overlap. For the 0.7 plug and a wall 0.4 wide the
    // limit is 0.55: centres 0.5 apart in x can overlap, 0.6 apart cannot.
    return std::fabs(o.x - x) < (w + o.w) / 2 && std::fabs(o.y - y) < (h + o.h) / 2;
}

bool ChargeMaze::onWall(eng::Vec2 p) const {
    for (auto& w : walls)
        if (w.contains(p)) return true;
    return false;
}

std::string ChargeMaze::Check() const {
    for (std::size_t i = 0; i < walls.size(); ++i) {
        std::string at = "walls[" + std::to_string(i) + "]";
        if (std::min(walls[i].w, walls[i].h) < kMinWallThickness) return at + ": a wall is at least 0.4 thick";
        if (walls[i].overlaps(plugBox())) return at + ": lies on the plug";
        if (walls[i].overlaps(socketBox())) return at + ": lies on the socket";
    }
    if (plugBox().overlaps(socketBox())) return "socket: lies on the plug";
    if (std::string e = checkPath(*this, solution, true); !e.empty()) return e;
    return checkPath(*this, wrong, false);
}

std::optional<ChargeMazes> ChargeMazes::Load(const std::string& path, std::string& error) {
    return eng::loadContent<ChargeMazes>(path, error, [](FieldReader& top, ChargeMazes& out) {
        top.onlyKeys({"mazes"});
        top.need("mazes");
        out.mazes = eng::readObjects<ChargeMaze>(top, "mazes", readMaze, 1);
    });
}

}  // namespace game
