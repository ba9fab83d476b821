/*
 * Reads the pictures and their dirt spots, with limits that depend on the picture size. That size
 * is read first, and half of it then bounds every spot's position and diameter.
 */
#include "game/puzzles/cleanpicture/CleanPictureLayout.h"

#include <cmath>

#include "engine/data/ContentFile.h"
#include "game/puzzles/PuzzleFile.h"

namespace game::puzzles {

namespace {

// With a picture of 760, half is 380: the centre may lie up to 380 from the middle on each axis,
// and the diameter runs from 20 to 380. A spot centred near the edge may therefore reach beyond
// the picture.
CleanPictureLayout::Spot readSpot(eng::FieldReader& r, float half) {
    r.onlyKeys({"x", "y", "size"});
    for (const char* k : {"x", "y", "size"}) r.need(k);
    CleanPictureLayout::Spot s;
    r.number("x", s.at.x, -half, half);
    r.number("y", s.at.y, -half, half);
    r.number("size", s.size, 20, half);
    return s;
}

void readPictures(eng::FieldReader& r, CleanPictureLayout& out) {
    r.onlyKeys({"pictureSize", "pictures"});
    // Not demanded by need(), unlike the pictures; the struct starts it at 760.
    r.number("pictureSize", out.pictureSize, 200, 1000);
    r.need("pictures");
    const float half = out.pictureSize / 2;
    for (eng::FieldReader p : r.objects("pictures", CleanPictureLayout::kMinPictures, 64)) {
        if (!r.ok()) break;
        p.onlyKeys({"emoji", "spots"});
        p.need("emoji");
        p.need("spots");
        CleanPictureLayout::Picture pic;
        p.text("emoji", pic.emoji, false);
        for (eng::FieldReader s : p.objects("spots", CleanPictureLayout::kMinSpots, 200)) {
            pic.spots.push_back(readSpot(s, half));
            if (!p.ok()) break;
        }
        out.pictures.push_back(std::move(pic));
    }
}

}  // namespace

std::optional<CleanPictureLayout> CleanPictureLayout::Load(const std::string& path, std::string& error) {
    return eng::loadContent<CleanPictureLayout>(path, error, readPictures);
}

}  // namespace game::puzzles
