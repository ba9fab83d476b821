/*
 * Reads mazes from JSON and accepts one only if its recorded swipes reach the goal. readMaze fills
 * the fields and then calls Check, which runs checkShape before Solves. That order matters: the
 * slide reads cells without testing bounds, and relies on rows of equal length, a closed ring of
 * walls and a start cell.
 */
#include "game/minigames/maze/MazeGrids.h"

#include "engine/data/ContentFile.h"

namespace game {

namespace {

bool step(char swipe, int& dx, int& dy) {
    switch (swipe) {
        case 'U': dx = 0, dy = -1; return true;  // lines count downwards
        case 'D': dx = 0, dy = 1; return true;
        case 'L': dx = -1, dy = 0; return true;
        case 'R': dx = 1, dy = 0; return true;
        default: return false;
    }
}

int count(const MazeGrid& g, char c) {
    int n = 0;
    for (auto& r : g.rows)
        for (char x : r) n += x == c;
    return n;
}

std::string checkShape(const MazeGrid& g) {
    if (g.lines() < 3 || g.lines() > MazeGrid::kMaxSide) return "a maze has 3 to 15 rows";
    if (g.columns() < 3 || g.columns() > MazeGrid::kMaxSide) return "a row has 3 to 15 cells";
    for (int y = 0; y < g.lines(); ++y) {
        const std::string& r = g.rows[std::size_t(y)];
        std::string at = "rows[" + std::to_string(y) + "]";
        // The length is tested before the cells are read, since the loop below indexes this row by
        // the first row's width.
        if (int(r.size()) != g.columns()) return at + ": every row has as many cells as the first";
        for (int x = 0; x < g.columns(); ++x) {
            char c = r[std::size_t(x)];
            if (c != '#' && c != '.' && c != 'S' && c != 'G')
                return at + ": cell " + std::to_string(x) + " is not one of # . S G";
            // In a grid of 5 columns and 3 rows, only cells 1 to 3 of the middle row are off the
            // rim.
            bool rim = x == 0 || y == 0 || x == g.columns() - 1 || y == g.lines() - 1;
            if (rim && c != '#') return at + ": cell " + std::to_string(x) + " is on the outer ring and must be a wall";
        }
    }
    if (count(g, 'S') != 1) return "a maze has exactly one start 'S'";
    if (count(g, 'G') != 1) return "a maze has exactly one goal 'G'";
    return {};
}

void readMaze(eng::FieldReader& r, MazeGrid& g) {
    r.onlyKeys({"name", "rows", "swipes"});
    r.text("name", g.name, false);
    r.textList("rows", g.rows);
    r.text("swipes", g.swipes, false);
    if (r.ok() && !(r.has("rows") && r.has("swipes"))) r.fail({}, "needs \"rows\" and \"swipes\"");
    if (!r.ok()) return;
    if (std::string e = g.Check(); !e.empty()) r.failCheck(e);
}

}  // namespace

std::pair<int, int> MazeGrid::find(char c) const {
    for (int y = 0; y < lines(); ++y)
        for (int x = 0; x < columns(); ++x)
            if (at(x, y) == c) return {x, y};
    return {-1, -1};
}

// Each swipe slides the ball until the next cell is a wall; a swipe straight into a wall moves
// nothing. In the row "#S.G#", "R" goes from column 1 over 2 to 3 and returns true there, without
// waiting for the ball to rest. Swipes after that are not looked at, and an empty string gives
// false.
bool MazeGrid::Solves(const std::string& s) const {
    auto [x, y] = find('S');
    for (char swipe : s) {
        int dx = 0, dy = 0;
        if (!step(swipe, dx, dy)) return false;
        // The wall ring ends each slide before an index can leave the grid.
        while (at(x + dx, y + dy) != '#') {
            x += dx, y += dy;
            if (at(x, y) == 'G') return true;
        }
    }
    return false;
}

std::string MazeGrid::Check() const {
    if (std::string e = checkShape(*this); !e.empty()) return e;
    // Letters are checked separately because Solves stops at the goal: for "#S.G#", the swipes
    // "RX" would pass there with the bad X unseen.
    for (std::size_t i = 0; i < swipes.size(); ++i) {
        int dx, dy;
        if (!step(swipes[i], dx, dy)) return "swipes: '" + std::string(1, swipes[i]) + "' is not one of U D L R";
    }
    if (!Solves(swipes)) return "swipes: the recorded swipes do not reach the goal";
    return {};
}

std::optional<MazeGrids> MazeGrids::Load(const std::string& path, std::string& error) {
    return eng::loadContent<MazeGrids>(path, error, [](eng::FieldReader& top, MazeGrids& out) {
        top.onlyKeys({"mazes"});
        top.need("mazes");
        out.mazes = eng::readObjects<MazeGrid>(top, "mazes", readMaze, 1);
    });
}

}  // namespace game
