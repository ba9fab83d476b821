#include "game/ui/AlignIconByText.h"


namespace game::ui {

namespace {

// Characters, not bytes: emoji and accented letters count once.
std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

void AlignIconByText::SetText(const std::string& str) {
    if (_tmp) _tmp->setText(str);
    if (!_icon) return;
    eng::Transform& t = _icon->transform();
    eng::Vec3 p = t.localPosition();
    p.x = _offsetStart + _spaceOneText * float(characters(str));
    t.setLocalPosition(p);
}

}  // namespace game::ui
