/*
 * Reads and checks the home screen file, handing each folder to readFolder. Spot positions are
 * tested against the folder's own size, so the size has to be read before them.
 */
#include "game/puzzles/appplace/HomeScreenLayout.h"

#include <cmath>

#include "engine/data/ContentFile.h"
#include "game/puzzles/PuzzleFile.h"

namespace game::puzzles {

namespace {

HomeScreenLayout::Folder readFolder(eng::FieldReader& r) {
    r.onlyKeys({"name", "x", "y", "width", "height", "spots"});
    HomeScreenLayout::Folder f;
    // Width and height are not demanded here; the Folder struct starts them at 460 by 460.
    for (const char* k : {"name", "x", "y", "spots"}) r.need(k);
    r.text("name", f.name, false);
    r.number("x", f.at.x, -kHalfWidth, kHalfWidth);
    r.number("y", f.at.y, -kHalfHeight, kHalfHeight);
    r.number("width", f.size.x, 100, 2 * kHalfWidth);
    r.number("height", f.size.y, 100, 2 * kHalfHeight);
    f.spots = readPoints(r, "spots", HomeScreenLayout::kMinSpotsPerFolder, 32);
    // Spots are relative to the folder's centre, so a width of 460 allows x from -230 to 230,
    // edges included. Only the centre is tested, not the icon's extent.
    for (std::size_t i = 0; i < f.spots.size() && r.ok(); ++i)
        if (std::fabs(f.spots[i].x) > f.size.x / 2 || std::fabs(f.spots[i].y) > f.size.y / 2)
            r.fail("spots[" + std::to_string(i) + "]", "lies outside the folder");
    return f;
}

void readHomeScreen(eng::FieldReader& r, HomeScreenLayout& out) {
    r.onlyKeys({"icons", "iconSize", "folders"});
    out.icons = readEmoji(r, "icons", HomeScreenLayout::kMinIcons);
    r.number("iconSize", out.iconSize, 40, 300);
    r.need("folders");
    // The same minimum and maximum demand exactly four folders, matching UIAppPlace::kFolders.
    for (eng::FieldReader f : r.objects("folders", HomeScreenLayout::kFolders, HomeScreenLayout::kFolders)) {
        out.folders.push_back(readFolder(f));
        if (!r.ok()) break;
    }
}

}  // namespace

std::optional<HomeScreenLayout> HomeScreenLayout::Load(const std::string& path, std::string& error) {
    return eng::loadContent<HomeScreenLayout>(path, error, readHomeScreen);
}

}  // namespace game::puzzles
