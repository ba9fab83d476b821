#include "game/minigames/matchthem/MatchLayouts.h"

#include <algorithm>
#include <cmath>

#include "game/minigames/ContentFile.h"

namespace game {

namespace {

using Json = nlohmann::json;
using L = MatchLayout;

constexpr std::size_t kMaxStrokePoints = 200;

std::vector<eng::Vec2> readStroke(const Json& entry, const std::string& place) {
    std::string at = place + ".stroke";
    auto it = entry.find("stroke");
    if (it == entry.end()) throw ContentError(place, "missing \"stroke\"");
    if (!it->is_array() || it->size() < 2 || it->size() > kMaxStrokePoints)
        throw ContentError(at, "must be a list of 2 to 200 [x, y] points");
    std::vector<eng::Vec2> out;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& p = (*it)[i];
        std::string pt = at + "[" + std::to_string(i) + "]";
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            throw ContentError(pt, "must be [x, y] (got " + jsonTypeName(p) + ")");
        double x = p[0].get<double>(), y = p[1].get<double>();
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > L::kHalfWidth || std::fabs(y) > L::kHalfHeight)
            throw ContentError(pt, "must lie on the screen (|x| <= 2.8, |y| <= 5)");
        out.push_back({float(x), float(y)});
    }
    return out;
}

L::Ball readBall(eng::FieldReader& r, const std::string& at, const Json&) {
    L::Ball b{std::nanf(""), std::nanf(""), false};
    r.onlyKeys({"x", "y", "main"});
    r.number("x", b.x, -L::kHalfWidth + L::kBallRadius, L::kHalfWidth - L::kBallRadius);
    r.number("y", b.y, -L::kHalfHeight + L::kBallRadius, L::kTop);
    r.boolean("main", b.main);
    if (r.ok() && !(std::isfinite(b.x) && std::isfinite(b.y))) throw ContentError(at, "needs x and y");
    return b;
}

L::Box readBox(eng::FieldReader& r, const std::string& at, const Json&) {
    L::Box b;
    r.onlyKeys({"x", "y", "w", "h", "angle"});
    if (r.ok() && !(r.has("x") && r.has("y") && r.has("w") && r.has("h"))) throw ContentError(at, "needs x, y, w and h");
    r.number("x", b.x, -L::kHalfWidth, L::kHalfWidth);
    r.number("y", b.y, -L::kHalfHeight, L::kHalfHeight);
    r.number("w", b.w, 0.1f, 2 * L::kHalfWidth);
    r.number("h", b.h, 0.1f, 2 * L::kHalfWidth);
    r.number("angle", b.angle, -180, 180);
    return b;
}

L::Cup readCup(eng::FieldReader& r, const std::string& at, const Json&) {
    L::Cup c;
    r.onlyKeys({"x", "y", "w", "h"});
    if (r.ok() && !(r.has("x") && r.has("y") && r.has("w") && r.has("h"))) throw ContentError(at, "needs x, y, w and h");
    r.number("x", c.x, -L::kHalfWidth, L::kHalfWidth);
    r.number("y", c.y, -L::kHalfHeight, L::kTop);
    r.number("w", c.w, 2 * L::kBallRadius, 2 * L::kHalfWidth);
    r.number("h", c.h, 0.2f, 2 * L::kHalfHeight);
    return c;
}

std::string checkBalls(const L& m) {
    int mains = int(std::count_if(m.balls.begin(), m.balls.end(), [](const L::Ball& b) { return b.main; }));
    if (m.balls.size() < 2 || m.balls.size() > 3) return "balls: a layout has two or three balls";
    if (mains != 1) return "balls: exactly one ball is the main one (\"main\": true)";
    std::vector<L::Box> solids = m.solids();
    for (std::size_t i = 0; i < m.balls.size(); ++i) {
        eng::Vec2 c{m.balls[i].x, m.balls[i].y};
        std::string at = "balls[" + std::to_string(i) + "]";
        for (std::size_t j = 0; j < i; ++j)
            if (eng::Vec2::distance(c, {m.balls[j].x, m.balls[j].y}) < 2 * L::kBallRadius)
                return at + ": touches balls[" + std::to_string(j) + "] before the game starts";
        for (const auto& s : solids)
            if (s.overlapsCircle(c, L::kBallRadius)) return at + ": lies on an obstacle";
    }
    return {};
}

}  // namespace

bool MatchLayout::Box::overlapsCircle(eng::Vec2 c, float r) const {
    // The centre in the box's own frame, then its nearest point of the box.
    float a = -angle * eng::kDegToRad, dx = c.x - x, dy = c.y - y;
    float lx = dx * std::cos(a) - dy * std::sin(a), ly = dx * std::sin(a) + dy * std::cos(a);
    float nx = std::clamp(lx, -w / 2, w / 2), ny = std::clamp(ly, -h / 2, h / 2);
    return (lx - nx) * (lx - nx) + (ly - ny) * (ly - ny) < r * r;
}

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
    for (const Ball& b : balls)
        if (eng::Vec2::distance(first, {b.x, b.y}) < kBallRadius) return "stroke: begins on a ball";
    return {};
}

std::optional<MatchLayouts> MatchLayouts::Load(const std::string& path, std::string& error) {
    return readContent<MatchLayouts>(path, error, [](const Json& doc, const std::string& file) {
        eng::FieldReader top(doc, file);
        top.onlyKeys({"layouts"});
        if (!top.ok()) throw std::runtime_error(top.error());
        MatchLayouts out;
        out.layouts = readEntries<MatchLayout>(doc, file, "", "layouts", true, [&](eng::FieldReader& r, const std::string& place, const Json& entry) {
            MatchLayout m;
            r.onlyKeys({"name", "balls", "boxes", "cups", "stroke"});
            r.text("name", m.name, false);
            if (!r.ok()) return m;
            m.balls = readEntries<L::Ball>(entry, file, place, "balls", true, readBall);
            m.boxes = readEntries<L::Box>(entry, file, place, "boxes", false, readBox);
            m.cups = readEntries<L::Cup>(entry, file, place, "cups", false, readCup);
            m.stroke = readStroke(entry, place);
            if (std::string e = m.Check(); !e.empty()) throw ContentError(place, e);
            return m;
        });
        return out;
    });
}

}  // namespace game
