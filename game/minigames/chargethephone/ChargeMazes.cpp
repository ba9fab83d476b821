#include "game/minigames/chargethephone/ChargeMazes.h"

#include <cmath>
#include <functional>

#include "game/minigames/ContentFile.h"

namespace game {

namespace {

constexpr float kWalkStep = 0.05f;

using Json = nlohmann::json;

eng::Vec2 point(const Json& o, const std::string& file, const std::string& place) {
    if (!o.is_object()) throw ContentError(place, "must be an object with x and y (got " + jsonTypeName(o) + ")");
    eng::FieldReader r(o, file + ": " + place);
    eng::Vec2 p{std::nanf(""), std::nanf("")};
    r.onlyKeys({"x", "y"});
    r.number("x", p.x, -ChargeMaze::kHalfWidth, ChargeMaze::kHalfWidth);
    r.number("y", p.y, -ChargeMaze::kHalfHeight, ChargeMaze::kHalfHeight);
    if (!r.ok()) throw std::runtime_error(r.error());
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) throw ContentError(place, "needs x and y");
    return p;
}

std::vector<eng::Vec2> readPath(const Json& maze, const char* key, const std::string& place) {
    auto it = maze.find(key);
    if (it == maze.end() || !it->is_array() || it->size() < 2)
        throw ContentError(place + "." + key, "must be a list of at least two [x, y] points");
    std::vector<eng::Vec2> out;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& p = (*it)[i];
        std::string at = place + "." + key + "[" + std::to_string(i) + "]";
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            throw ContentError(at, "must be [x, y]");
        eng::Vec2 v{p[0].get<float>(), p[1].get<float>()};
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::fabs(v.x) > ChargeMaze::kHalfWidth ||
            std::fabs(v.y) > ChargeMaze::kHalfHeight)
            throw ContentError(at, "must lie on the screen (|x| <= 2.8, |y| <= 5)");
        out.push_back(v);
    }
    return out;
}

// Calls `visit` on points every kWalkStep along the path; stops when it returns false.
void walk(const std::vector<eng::Vec2>& pts, const std::function<bool(eng::Vec2)>& visit) {
    for (std::size_t i = 1; i < pts.size(); ++i) {
        eng::Vec2 a = pts[i - 1], b = pts[i];
        int n = std::max(1, int(std::ceil((b - a).length() / kWalkStep)));
        for (int k = i == 1 ? 0 : 1; k <= n; ++k)
            if (!visit(a + (b - a) * (float(k) / float(n)))) return;
    }
}

std::string checkPath(const ChargeMaze& m, const std::vector<eng::Vec2>& pts, bool toSocket) {
    const char* key = toSocket ? "solution" : "wrong";
    if (!m.plugBox().contains(pts.front())) return std::string(key) + ": the first point must be on the plug";
    std::string why;
    bool ended = false;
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
    return std::fabs(p.x - x) <= w / 2 && std::fabs(p.y - y) <= h / 2;
}

bool ChargeMaze::Box::overlaps(const Box& o) const {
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
    return readContent<ChargeMazes>(path, error, [](const Json& doc, const std::string& file) {
        eng::FieldReader top(doc, file);
        top.onlyKeys({"mazes"});
        if (!top.ok()) throw std::runtime_error(top.error());
        ChargeMazes out;
        out.mazes = readEntries<ChargeMaze>(doc, file, "", "mazes", true, [&](eng::FieldReader& r, const std::string& place, const Json& entry) {
            ChargeMaze m;
            r.onlyKeys({"name", "plug", "socket", "walls", "solution", "wrong"});
            r.text("name", m.name, false);
            if (!r.ok()) return m;
            if (!entry.contains("plug") || !entry.contains("socket")) throw ContentError(place, "needs \"plug\" and \"socket\"");
            m.plug = point(entry["plug"], file, place + ".plug");
            m.socket = point(entry["socket"], file, place + ".socket");
            m.walls = readEntries<ChargeMaze::Box>(entry, file, place, "walls", false, [&](eng::FieldReader& w, const std::string& at, const Json&) {
                ChargeMaze::Box b;
                w.onlyKeys({"x", "y", "w", "h"});
                if (w.ok() && !(w.has("x") && w.has("y") && w.has("w") && w.has("h")))
                    throw ContentError(at, "needs x, y, w and h");
                w.number("x", b.x, -ChargeMaze::kHalfWidth, ChargeMaze::kHalfWidth);
                w.number("y", b.y, -ChargeMaze::kHalfHeight, ChargeMaze::kHalfHeight);
                w.number("w", b.w, 0, 2 * ChargeMaze::kHalfHeight);
                w.number("h", b.h, 0, 2 * ChargeMaze::kHalfHeight);
                return b;
            });
            m.solution = readPath(entry, "solution", place);
            m.wrong = readPath(entry, "wrong", place);
            if (std::string e = m.Check(); !e.empty()) throw ContentError(place, e);
            return m;
        });
        return out;
    });
}

}  // namespace game
