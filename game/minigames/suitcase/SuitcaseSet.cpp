/*
 * Reads a suitcase set from JSON and rejects layouts that could not be played. Parse() and Load()
 * both go through readSet(), which first reads the fields and then, only if that succeeded, runs
 * the geometric rules in Check(). The field helpers return placeholder values on bad input and
 * leave the error in the reader, so their results mean nothing until r.ok() has been tested.
 */
#include "game/minigames/suitcase/SuitcaseSet.h"

#include <algorithm>

#include "engine/data/ContentFile.h"
#include "game/minigames/PointList.h"

namespace game {

namespace {

using eng::FieldReader;
using Set = SuitcaseSet;

constexpr float kLargest = 3.0f;  // no item or packed object is larger than this

float coordinate(FieldReader& r, const char* key, float half) {
    float v = 0;
    if (r.need(key, "number")) r.number(key, v, -half, half);
    return v;
}

float size(FieldReader& r, const char* key, float max) {
    float v = 0;
    if (r.need(key, "number")) r.number(key, v, 0, max);
    // The range above admits 0, so zero is refused here; the r.ok() test keeps this message from
    // following an earlier failure.
    if (r.ok() && !(v > 0)) r.fail(key, "must be above 0");
    return v;
}

Set::Thing thing(FieldReader& o, bool named) {
    if (named) o.onlyKeys({"name", "emoji", "x", "y", "size"});
    else o.onlyKeys({"emoji", "x", "y", "size"});
    Set::Thing t;
    if (named && o.need("name", "name (a text)")) o.text("name", t.name, false);
    if (o.need("emoji", "emoji (a text)")) o.text("emoji", t.emoji, false);
    // Braced initialisers are evaluated left to right, so x, y and size are read, and their errors
    // found, in that order.
    t.box = {coordinate(o, "x", Set::kHalfWidth), coordinate(o, "y", Set::kHalfHeight), size(o, "size", kLargest)};
    return t;
}

std::vector<Set::Thing> things(FieldReader& r, const char* key, bool named) {
    std::vector<Set::Thing> out;
    // Only the named list, the items, is required; packed objects are optional.
    if (named && !r.need(key, "list")) return out;
    for (FieldReader& o : r.objects(key)) {
        if (!r.ok()) break;
        out.push_back(thing(o, named));
    }
    return out;
}

void suitcase(FieldReader& r, Set& s) {
    if (!r.need("suitcase", "object")) return;
    FieldReader c = r.child("suitcase");
    c.onlyKeys({"x", "y", "w", "h", "rim"});
    float x = coordinate(c, "x", Set::kHalfWidth), y = coordinate(c, "y", Set::kHalfHeight);
    float w = size(c, "w", 2 * Set::kHalfWidth), h = size(c, "h", 2 * Set::kHalfHeight);
    s.rim = size(c, "rim", 1);
    // Converts the centre to the low corner: y -0.6 with h 3.4 gives -2.3.
    s.inner = {x - w / 2, y - h / 2, w, h};
}

bool onScreen(eng::Vec2 p) { return std::abs(p.x) <= Set::kHalfWidth && std::abs(p.y) <= Set::kHalfHeight; }

void readSlots(FieldReader& r, Set& s) {
    // Accepts any number of points, since Check() enforces the count. The message spells out the
    // limits, so it must change along with kHalfWidth and kHalfHeight.
    s.slots = readPointList(r, "slots", 0, std::size_t(-1), onScreen, "must lie on the screen (|x| <= 2.8, |y| <= 5)");
}

void readSet(FieldReader& r, SuitcaseSet& s) {
    r.onlyKeys({"suitcase", "packed", "items", "slots"});
    suitcase(r, s);
    s.packed = things(r, "packed", false);
    s.items = things(r, "items", true);
    readSlots(r, s);
    if (!r.ok()) return;
    if (std::string why = s.Check(); !why.empty()) r.failCheck(why);
}

std::string named(const char* list, std::size_t i, const Set::Thing& t) {
    return std::string(list) + "[" + std::to_string(i) + "] (" + (t.name.empty() ? t.emoji : t.name) + ")";
}

}  // namespace

bool overlaps(const eng::Rect& a, const eng::Rect& b, float m) {
    // Strict comparisons let touching edges pass when m is 0. With m 0.06, boxes ending at 1 and
    // starting at 1.05 count as overlapping, because 1.05 < 1.06.
    return a.x < b.x + b.w + m && b.x < a.x + a.w + m && a.y < b.y + b.h + m && b.y < a.y + a.h + m;
}

bool inside(const eng::Rect& a, const eng::Rect& b, float m) {
    // Edges may coincide when m is 0. With m 0.06 and b starting at -2.1, a may start no lower
    // than -2.04.
    return a.x >= b.x + m && a.y >= b.y + m && a.x + a.w <= b.x + b.w - m && a.y + a.h <= b.y + b.h - m;
}

// Any item may be drawn and dropped in any slot, so Check() tests the slots with this size alone.
float SuitcaseSet::largestItem() const {
    float s = 0;
    for (auto& i : items) s = std::max(s, i.box.size);
    return s;
}

std::string SuitcaseSet::Check() const {
    eng::Rect screen{-kHalfWidth, -kHalfHeight, 2 * kHalfWidth, 2 * kHalfHeight};
    if (!inside(outer(), screen)) return "suitcase: must lie on the screen, rim included";
    if (items.size() < std::size_t(kShown)) return "items: needs at least 3 (3 are shown)";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (overlaps(items[i].box.rect(), outer(), kClearance))
            return named("items", i, items[i]) + ": must start clear of the suitcase and its rim";
        // Looking only at earlier items compares each pair once and never an item with itself.
        for (std::size_t j = 0; j < i; ++j)
            if (overlaps(items[i].box.rect(), items[j].box.rect(), kClearance))
                return named("items", i, items[i]) + ": lies on " + named("items", j, items[j]);
    }
    for (std::size_t i = 0; i < packed.size(); ++i)
        if (!inside(packed[i].box.rect(), inner)) return named("packed", i, packed[i]) + ": must lie inside the suitcase";
    if (slots.size() != std::size_t(kShown)) return "slots: needs exactly 3, one per shown item";
    float big = largestItem();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        std::string place = "slots[" + std::to_string(i) + "]";
        // Slot (-0.9, -1.3) with a largest size of 0.9 covers x -1.35 to -0.45 and y -1.75 to
        // -0.85.
        eng::Rect r = Square{slots[i].x, slots[i].y, big}.rect();
        if (!inside(r, inner, kClearance)) return place + ": the largest item would not lie inside, off the rim";
        for (std::size_t j = 0; j < packed.size(); ++j)
            if (overlaps(r, packed[j].box.rect(), kClearance))
                return place + ": the largest item would lie on " + named("packed", j, packed[j]);
        for (std::size_t j = 0; j < i; ++j)
            if (overlaps(r, Square{slots[j].x, slots[j].y, big}.rect(), kClearance))
                return place + ": the largest items would lie on each other in slots[" + std::to_string(j) + "]";
    }
    return {};
}

std::optional<SuitcaseSet> SuitcaseSet::Parse(std::string_view text, const std::string& file, std::string& error) {
    return eng::parseContent<SuitcaseSet>(text, file, error, readSet);
}

std::optional<SuitcaseSet> SuitcaseSet::Load(const std::string& path, std::string& error) {
    return eng::loadContent<SuitcaseSet>(path, error, readSet);
}

}  // namespace game
