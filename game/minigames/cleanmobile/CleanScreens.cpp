/*
 * Reads the dirty screens from JSON and checks that each can be cleaned by its own wipe. The
 * readers test fields one at a time; once a screen has been read without errors, Check replays its
 * wipe through marksAlong and looks for a mark on every checkpoint. The replay must stay in step
 * with CleanMobileControl::update, which keeps its mark spacing in a separate constant.
 */
#include "game/minigames/cleanmobile/CleanScreens.h"

#include <cmath>

#include "engine/data/ContentFile.h"
#include "game/minigames/PointList.h"

namespace game {

namespace {

using eng::FieldReader;

constexpr float kWalkStep = 0.05f;
constexpr float kTouchMargin = 0.02f;  // a checkpoint counts as wiped only this far inside a mark

std::string pointText(eng::Vec2 p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", double(p.x), double(p.y));
    return buf;
}

void readCircle(eng::FieldReader& r, float& x, float& y, float& radius, float minR, float maxR) {
    if (!(r.has("x") && r.has("y") && r.has("r"))) {
        r.fail("r", "x, y and r are all needed");
        return;
    }
    // The limits are x from -1.75 to 1.75 and y from -4.375 to 2.125. They apply to the centre
    // only, so a circle may reach past the screen's edge.
    eng::Vec2 lo = CleanScreen::kScreenCenter - CleanScreen::kScreenHalf;
    eng::Vec2 hi = CleanScreen::kScreenCenter + CleanScreen::kScreenHalf;
    r.number("x", x, lo.x, hi.x);
    r.number("y", y, lo.y, hi.y);
    r.number("r", radius, minR, maxR);
}

void readSpot(FieldReader& d, CleanScreen::Spot& spot) {
    d.onlyKeys({"x", "y", "r", "look"});
    readCircle(d, spot.x, spot.y, spot.r, CleanScreen::kMinSpot, CleanScreen::kMaxSpot);
    d.choice("look", spot.look, {{"mud", DirtLook::Mud}, {"jam", DirtLook::Jam}, {"ink", DirtLook::Ink}, {"dust", DirtLook::Dust}});
}

void readCheckpoint(FieldReader& c, CleanScreen::Checkpoint& cp) {
    c.onlyKeys({"x", "y", "r"});
    readCircle(c, cp.x, cp.y, cp.r, CleanScreen::kMinCheckpoint, CleanScreen::kMaxCheckpoint);
}

void readScreen(FieldReader& r, CleanScreen& s) {
    r.onlyKeys({"name", "wallpaper", "dirt", "checkpoints", "wipe"});
    r.text("name", s.name, false);
    r.choice("wallpaper", s.wallpaper,
             {{"sky", Wallpaper::Sky}, {"sunset", Wallpaper::Sunset}, {"mint", Wallpaper::Mint},
              {"night", Wallpaper::Night}, {"peach", Wallpaper::Peach}});
    r.need("dirt");
    s.dirt = eng::readObjects<CleanScreen::Spot>(r, "dirt", readSpot, 1);
    r.need("checkpoints");
    s.checkpoints = eng::readObjects<CleanScreen::Checkpoint>(r, "checkpoints", readCheckpoint, 1);
    s.wipe = readPointList(r, "wipe", 2, std::size_t(-1), CleanScreen::onScreen, "must lie on the phone's screen");
    // Check measures distances between the fields just read, so it runs only when all of them were
    // accepted.
    if (!r.ok()) return;
    if (std::string e = s.Check(); !e.empty()) r.failCheck(e);
}

}  // namespace

bool CleanScreen::onScreen(eng::Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x - kScreenCenter.x) <= kScreenHalf.x &&
           std::fabs(p.y - kScreenCenter.y) <= kScreenHalf.y;
}

std::vector<eng::Vec2> CleanScreen::marksAlong(const std::vector<eng::Vec2>& path) {
    std::vector<eng::Vec2> marks;
    eng::Vec2 last{0, 0};  // where the game's last mark is before the first stamp
    auto visit = [&](eng::Vec2 p) {
        // A point too close to the last mark is dropped and `last` stays put, so short steps add
        // up until they reach the spacing. A wipe that begins at (0.1, 0) leaves no mark there.
        if ((p - last).length() < kMarkSpacing) return;
        marks.push_back(p);
        last = p;
    };
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i == 0) {
            visit(path[0]);
            continue;
        }
        eng::Vec2 a = path[i - 1], b = path[i];
        // A segment 0.12 long gives ceil(2.4) = 3 steps of 0.04. Two equal points would give 0,
        // and the lower bound of 1 prevents the division by zero below.
        int n = std::max(1, int(std::ceil((b - a).length() / kWalkStep)));
        for (int k = 1; k <= n; ++k) visit(a + (b - a) * (float(k) / float(n)));
    }
    return marks;
}

// Returns the first problem found. Every checkpoint is tested for dirt before the wipe is tried,
// so a misplaced checkpoint is reported as such and not as a wipe that misses it.
std::string CleanScreen::Check() const {
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        const Checkpoint& c = checkpoints[i];
        bool onDirt = false;
        for (const Spot& d : dirt) onDirt = onDirt || (eng::Vec2{c.x, c.y} - eng::Vec2{d.x, d.y}).length() <= d.r;
        if (!onDirt) return "checkpoints[" + std::to_string(i) + "]: lies on no dirt";
    }
    std::vector<eng::Vec2> marks = marksAlong(wipe);
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        const Checkpoint& c = checkpoints[i];
        bool touched = false;
        // For a checkpoint of radius 0.2 the distance must be below 0.25 + 0.2 - 0.02 = 0.43.
        for (eng::Vec2 m : marks)
            touched = touched || (m - eng::Vec2{c.x, c.y}).length() < kMarkDiameter / 2 + c.r - kTouchMargin;
        if (!touched) return "wipe: does not reach checkpoints[" + std::to_string(i) + "] at " + pointText({c.x, c.y});
    }
    return {};
}

std::optional<CleanScreens> CleanScreens::Load(const std::string& path, std::string& error) {
    return eng::loadContent<CleanScreens>(path, error, [](FieldReader& top, CleanScreens& out) {
        top.onlyKeys({"icons", "screens"});
        top.textList("icons", out.icons);
        // The ok() guards here and in the loop below skip these checks once reading has failed.
        if (top.ok() && (out.icons.empty() || out.icons.size() > kMaxIcons))
            top.fail("icons", "must hold 1 to 24 app icons");
        for (std::size_t i = 0; top.ok() && i < out.icons.size(); ++i)
            if (out.icons[i].empty()) top.fail("icons[" + std::to_string(i) + "]", "must not be empty");
        top.need("screens");
        out.screens = eng::readObjects<CleanScreen>(top, "screens", readScreen, 1);
    });
}

}  // namespace game
