// The maze level kind (TypeLevel::Maze): content from content/minigames/maze.json; builds
// the inactive "Maze" root holding one inactive layout per maze (walls, the goal trigger,
// the ball) under a RandomSet, which shows one of them when the root starts: the maze is
// a random draw, not the kind's counter. Starting activates the root.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Fwd.h"

namespace game {

struct MazeGrid;
struct MazeGrids;
class PlayerMoveInMaze;

inline constexpr const char* kMazeRoot = "Maze";

void registerMaze(eng::World& world);
// Builds the inactive root in the active scene from the given mazes.
eng::GameObject& buildMaze(eng::World& world, const MazeGrids& mazes);
// Where the centre of a cell of `grid` lies in the world when its layout is shown.
eng::Vec3 mazeCellCentre(const MazeGrid& grid, int column, int line);
// The index of the maze the RandomSet showed (-1 before the root has started).
int shownMaze(const eng::GameObject& root);
// The ball of the maze at `index`.
PlayerMoveInMaze* mazeBall(const eng::GameObject& root, int index);

}  // namespace game
