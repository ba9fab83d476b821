/*
 * Turns each maze grid into a playable layout: floor, wall boxes, goal trigger and ball, with
 * every size derived from one cell length so that any grid fits the same board. buildMaze keeps
 * the layouts in RandomSet in the order of the content, so an index means the same maze there, in
 * shownMaze and in mazeBall. Layouts stay inactive while they are built. On start the result goes
 * to the balls first, and only then is the root activated, which lets RandomSet pick a layout.
 */
#include "game/minigames/maze/MazeScene.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/LevelKindRegistry.h"
#include "game/minigames/Backdrop.h"
#include "game/minigames/SceneServices.h"
#include "game/minigames/ScenePieces.h"
#include "game/minigames/lock/RandomSet.h"
#include "game/minigames/maze/MazeGrids.h"
#include "game/minigames/maze/PlayerMoveInMaze.h"

using eng::Color;
using eng::GameObject;
using eng::Sprite;
using eng::Vec2;
using eng::Vec3;
using eng::World;

namespace game {

namespace {

constexpr float kBoardWidth = 5.2f;   // world units the grid may take
constexpr float kBoardHeight = 7.0f;
constexpr float kBoardCentreY = -0.7f;
constexpr float kBallInCell = 0.33f;  // of a cell
constexpr float kCellsPerSecond = 12;
constexpr Color kWall = Color::rgb(0x5B3FA8);
constexpr Color kFloor = Color::rgb(0xFFF4DC);
const char* const kBall = "\xF0\x9F\x98\x8A";  // smiling face
const char* const kGoal = "\xF0\x9F\x8F\x86";  // trophy

// The tighter of the two limits wins, so cells stay square and the grid fits both ways. A grid of
// 13 columns and 17 lines gets min(5.2 / 13, 7 / 17) = min(0.4, 0.41) = 0.4.
float cellSize(const MazeGrid& g) { return std::min(kBoardWidth / float(g.columns()), kBoardHeight / float(g.lines())); }

// Maps grid positions to world positions. It holds a reference to the grid, so it must not outlive
// it.
struct Board {
    const MazeGrid& grid;
    float cell;
    Vec3 centre(float column, float line) const {
        return {(column - float(grid.columns() - 1) / 2) * cell, (float(grid.lines() - 1) / 2 - line) * cell + kBoardCentreY, 0};
    }
};

// Both corners are inclusive: x0 = 2, x1 = 4 makes a box three cells wide, centred on column 3.
void wallBox(World& w, GameObject& maze, const Board& b, int x0, int y0, int x1, int y1) {
    float width = float(x1 - x0 + 1) * b.cell, height = float(y1 - y0 + 1) * b.cell;
    auto& o = placeChild(w, maze, "Wall", b.centre(float(x0 + x1) / 2, float(y0 + y1) / 2));
    o.addComponent<eng::BoxCollider2D>().setSize({width, height});
    paintSprite(o, Sprite::roundedRect({width, height}, b.cell * 0.18f), kWall, 2);
}

// Walls as few boxes: horizontal runs first, the single cells left joined in columns, so a
// ball sliding along a wall meets few seams.
void buildWalls(World& w, GameObject& maze, const Board& b) {
    const MazeGrid& g = b.grid;
    // Marks wall cells with no wall to their left or right; the second pass reads only these, so
    // no cell is covered twice.
    std::vector<std::vector<bool>> single(std::size_t(g.lines()), std::vector<bool>(std::size_t(g.columns())));
    for (int y = 0; y < g.lines(); ++y)
        for (int x = 0; x < g.columns();) {
            if (g.at(x, y) != '#') { ++x; continue; }
            int end = x;
            while (end + 1 < g.columns() && g.at(end + 1, y) == '#') ++end;
            // In the line "##.#" columns 0 and 1 become one box two cells wide, while column 3 is
            // marked and left for the column pass.
            if (end > x) wallBox(w, maze, b, x, y, end, y);
            else single[std::size_t(y)][std::size_t(x)] = true;
            x = end + 1;
        }
    for (int x = 0; x < g.columns(); ++x)
        for (int y = 0; y < g.lines();) {
            if (!single[std::size_t(y)][std::size_t(x)]) { ++y; continue; }
            int end = y;
            while (end + 1 < g.lines() && single[std::size_t(end + 1)][std::size_t(x)]) ++end;
            // A run of one is fine here: an isolated wall cell gets its own box.
            wallBox(w, maze, b, x, y, x, end);
            y = end + 1;
        }
}

void buildGoal(World& w, GameObject& maze, const Board& b) {
    auto [x, y] = b.grid.find('G');
    auto& o = placeChild(w, maze, "Goal", b.centre(float(x), float(y)));
    auto& c = o.addComponent<eng::BoxCollider2D>();
    // Half a cell wide, so the ball has to roll well into the goal cell: along a corridor it
    // enters when its centre is 0.25 + 0.33 = 0.58 of a cell away, not from the middle of the next
    // cell.
    c.setSize({b.cell * 0.5f, b.cell * 0.5f});
    c.setTrigger(true);
    paintSprite(o, Sprite::emoji(kGoal, b.cell * 0.8f), Color::white(), 3);
}

void buildBall(World& w, GameObject& maze, const Board& b) {
    auto [x, y] = b.grid.find('S');
    auto& o = placeChild(w, maze, "Ball", b.centre(float(x), float(y)));
    o.setTag("Player");
    auto& body = o.addComponent<eng::Rigidbody2D>();
    // The maze is seen from above, so the ball must move by swipes alone and not fall down the
    // screen.
    body.setGravityScale(0);
    body.setFreezeRotation(true);
    body.setAngularDrag(0);
    auto& c = o.addComponent<eng::CircleCollider2D>();
    // The ball is 0.66 of a cell across, which leaves about a third of a cell of play in a
    // corridor one cell wide.
    c.setRadius(b.cell * kBallInCell);
    // No friction and no bounce, so the ball neither slows along a wall nor springs back from one.
    c.setMaterial({0, 0});
    paintSprite(o, Sprite::emoji(kBall, b.cell * kBallInCell * 2.3f), Color::white(), 4);
    // Added after the body, which its onCreated looks up. Scaling the speed by the cell keeps the
    // pace at 12 cells per second in any grid: 4.8 units per second for cells of 0.4.
    o.addComponent<PlayerMoveInMaze>()._speed = kCellsPerSecond * b.cell;
}

GameObject& buildLayout(World& w, GameObject& root, const MazeGrid& g) {
    auto& maze = placeChild(w, root, "Maze " + g.name, {});
    maze.setActive(false);
    Board b{g, cellSize(g)};
    auto& floor = placeChild(w, maze, "Floor", {0, kBoardCentreY, 0});
    paintSprite(floor, Sprite::roundedRect({float(g.columns()) * b.cell, float(g.lines()) * b.cell}, b.cell * 0.3f), kFloor, 1);
    buildWalls(w, maze, b);
    buildGoal(w, maze, b);
    buildBall(w, maze, b);
    return maze;
}

}  // namespace

GameObject& buildMaze(World& w, const MazeGrids& mazes) {
    auto& root = buildMiniGameRoot(w, kMazeRoot, Color::rgb(0xFBC2EB), Color::rgb(0xA6C1EE),
                                   {"MAZE", "Swipe to roll to the trophy", Color::rgb(0x3B2A6B), Color::rgb(0x5D4B8A)});
    auto& set = root.addComponent<RandomSet>();
    // Layouts are pushed in content order; mazeBall and shownMaze rely on that.
    for (auto& g : mazes.mazes) set.sets.push_back(buildLayout(w, root, g).handle());
    return root;
}

Vec3 mazeCellCentre(const MazeGrid& grid, int column, int line) {
    return Board{grid, cellSize(grid)}.centre(float(column), float(line));
}

int shownMaze(const GameObject& root) {
    auto* set = root.getComponent<RandomSet>();
    if (!set) return -1;
    // Reads the layout's own flag, so the answer does not depend on whether the root is active. A
    // handle whose object is gone is skipped.
    for (std::size_t i = 0; i < set->sets.size(); ++i)
        if (auto* o = set->sets[i].get(); o && o->activeSelf()) return int(i);
    return -1;
}

PlayerMoveInMaze* mazeBall(const GameObject& root, int index) {
    auto* set = root.getComponent<RandomSet>();
    if (!set || index < 0 || std::size_t(index) >= set->sets.size()) return nullptr;
    auto* maze = set->sets[std::size_t(index)].get();
    // The search includes inactive objects, because a layout that is not shown is inactive. An
    // index out of range gives null.
    return maze ? maze->getComponentInChildren<PlayerMoveInMaze>(true) : nullptr;
}

void registerMaze(World& world) {
    registerLevelKind<MazeGrids>(
        world, TypeLevel::Maze, "minigames/maze.json",
        [](World& w, const MazeGrids& c) { return &buildMaze(w, c); },
        [](GameObject& root, const LevelStart& s) {
            std::vector<PlayerMoveInMaze*> balls;
            root.getComponentsInChildren<PlayerMoveInMaze>(balls, true);
            // The draw has not happened yet, so every ball gets the result, including those of
            // layouts that will stay hidden. This has to come before the activation below.
            for (auto* b : balls) b->_result = s.result;
            root.setActive(true);
        });
}

}  // namespace game
