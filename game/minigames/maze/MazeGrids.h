// The designer's mazes (content/minigames/maze.json), drawn as character grids, top row
// first: '#' wall, '.' floor, 'S' the ball's start, 'G' the goal. Each has its recorded
// solution, a string of swipes (U, D, L, R), each waited out until the ball rests:
//     { "mazes": [ { "name": "Hook", "rows": ["#####", "#S.G#", "#####"], "swipes": "R" } ] }
// The outer ring must be walls. The check slides the ball cell by cell through the
// solution (a slide stops before a wall; passing over the goal wins), so every shipped
// maze is proved solvable.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

struct MazeGrid {
    static constexpr int kMaxSide = 15;  // cells; larger grids would be too small to see

    std::string name;
    std::vector<std::string> rows;  // top row first
    std::string swipes;             // the recorded solution

    int columns() const { return rows.empty() ? 0 : int(rows[0].size()); }
    int lines() const { return int(rows.size()); }
    char at(int column, int line) const { return rows[std::size_t(line)][std::size_t(column)]; }
    // The first cell holding `c` as (column, line), or (-1, -1).
    std::pair<int, int> find(char c) const;
    // Whether sliding from the start through `swipes` passes over the goal.
    bool Solves(const std::string& swipes) const;
    // Empty when the grid and its solution are good, else what is wrong.
    std::string Check() const;
};

struct MazeGrids {
    std::vector<MazeGrid> mazes;

    // On bad data: nothing, and `error` = "<file>: <place>: <what is wrong>".
    static std::optional<MazeGrids> Load(const std::string& path, std::string& error);
};

}  // namespace game
