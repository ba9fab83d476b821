/*
 * Reads the memorize file into a MemorizeLayout, then checks the spacing of the upper slots, a
 * rule that spans several entries and so runs after the points are read.
 */
#include "game/puzzles/memorize/MemorizeLayout.h"

#include "engine/data/ContentFile.h"
#include "game/puzzles/PuzzleFile.h"
#include "game/puzzles/PuzzleWidget.h"
#include "game/puzzles/memorize/UIAppMemorize.h"

namespace game::puzzles {

namespace {

void readMemorize(eng::FieldReader& r, MemorizeLayout& out) {
    r.onlyKeys({"icons", "iconSize", "slotsUp", "slotsDown"});
    out.icons = readEmoji(r, "icons", MemorizeLayout::kSlots);
    r.number("iconSize", out.iconSize, 40, 400);
    // Equal minimum and maximum make the count exact, so the scene builder can index all four
    // slots without checking.
    out.slotsUp = readPoints(r, "slotsUp", MemorizeLayout::kSlots, MemorizeLayout::kSlots);
    out.slotsDown = readPoints(r, "slotsDown", MemorizeLayout::kSlots, MemorizeLayout::kSlots);
    // Two lock circles of radius 0.25 world units stay apart when their centres are 0.5 apart; the
    // factor converts that to canvas units.
    constexpr float kMinApart = 2 * UIAppMemorize::kLockDistance * kCanvasPerWorld;
    for (std::size_t i = 0; i < out.slotsUp.size() && r.ok(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (eng::Vec2::distance(out.slotsUp[i], out.slotsUp[j]) < kMinApart) {
                r.fail("slotsUp[" + std::to_string(i) + "]",
                       "stands too close to slotsUp[" + std::to_string(j) + "] (keep them " +
                           std::to_string(int(kMinApart)) + " units apart)");
                // Leaves the inner loop only; the r.ok() test then ends the outer one, so one pair
                // is reported.
                break;
            }
}

}  // namespace

std::optional<MemorizeLayout> MemorizeLayout::Load(const std::string& path, std::string& error) {
    return eng::loadContent<MemorizeLayout>(path, error, readMemorize);
}

}  // namespace game::puzzles
