/*
 * Builds a bubble row from a style and then fits it to one message. Build must run first, since it
 * creates the avatar, background and text that Init writes to without checking. Init sets the
 * text, has it laid out at the fixed wrap width, and derives the sizes of the background, text box
 * and row from the measured lines. A copy is a fresh build from the stored style, so nothing of
 * the template's own message carries over.
 */
#include "game/chat/UIChatMessage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/chat/MessageMarker.h"

namespace game {

namespace {

constexpr float kAvatarSize = 104;
constexpr float kAvatarMargin = 16;
constexpr float kBubbleInset = kAvatarMargin * 2 + kAvatarSize;  // from the row's edge to the bubble
constexpr float kTextPadding = 28;
constexpr float kCornerRadius = 34;

eng::RectTransform& child(eng::GameObject& parent, const std::string& name) {
    return parent.world().createObject(name, &parent).addComponent<eng::RectTransform>();
}

}  // namespace

UIChatMessage& UIChatMessage::Build(eng::GameObject& parent, const Style& s) {
    const float side = s.right ? 1.0f : 0.0f;  // anchor x of everything in the row
    // Offsets are multiplied by this sign so that one set of margins serves both sides: the bubble
    // begins 136 in from the left edge, or -136 from the right.
    const float toward = s.right ? -1.0f : 1.0f;
    auto& row = child(parent, s.right ? "Chat Right" : "Chat Left");
    row.place({0.5f, 1}, {s.rowWidth, kLineHeight + kBaseHeight}, {}, {0.5f, 1});

    auto& ring = child(row.gameObject(), "Avatar");
    ring.place({side, 1}, {kAvatarSize, kAvatarSize}, {toward * kAvatarMargin, 0}, {side, 1});
    auto& disc = ring.gameObject().addComponent<eng::Image>();
    disc.setColor(s.right ? eng::Color::rgb(0xC7E9B0) : eng::Color::rgb(0xFFFFFF));
    disc.cornerRadius = kAvatarSize / 2;
    disc.raycastTarget = false;
    auto& face = child(ring.gameObject(), "Face");
    face.stretch(10, 10, 10, 10);
    auto& avatar = face.gameObject().addComponent<eng::Image>();
    avatar.preserveAspect = true;
    avatar.raycastTarget = false;

    auto& bounds = child(row.gameObject(), "Bubble");
    bounds.place({side, 1}, {s.maxWidth, kLineHeight + kBaseHeight}, {toward * kBubbleInset, 0}, {side, 1});
    auto& bg = bounds.gameObject().addComponent<eng::Image>();
    bg.setColor(s.bubble);
    bg.cornerRadius = kCornerRadius;
    bg.raycastTarget = false;

    // The text keeps the template's wrap width whatever the background shrinks to, so that
    // shrinking never wraps it again.
    auto& textRect = child(bounds.gameObject(), "Text");
    textRect.place({0, 0.5f}, {s.maxWidth - 2 * kTextPadding, kLineHeight}, {kTextPadding, 0}, {0, 0.5f});
    auto& text = textRect.gameObject().addComponent<eng::Text>();
    text.fontSize = s.fontSize;
    text.setColor(s.text);
    text.vAlign = eng::VAlign::Middle;
    text.richText = false;  // a line is shown as written

    auto& m = row.gameObject().addComponent<UIChatMessage>();
    m._avatar = &avatar;
    m._messageBounds = &bounds;
    m._tmpContent = &text;
    m._style = s;
    return m;
}

TypeMessage UIChatMessage::Init(const eng::Sprite& icon, const std::string& msg) {
    _avatar->sprite = icon;
    MarkedText marked = readMarker(msg);
    _tmpContent->setText(marked.shown);
    // The layout has to be brought up to date here, because the line count, character count and
    // drawn width below all describe the new text.
    const eng::TextLayout& layout = _tmpContent->forceMeshUpdate();
    // An empty text counts as 0 lines whatever the layout reports, and any other as at least 1.
    lines_ = marked.shown.empty() ? 0 : std::max(1, layout.lineCount);
    float width = _style.maxWidth;
    float textLeft = kTextPadding;
    if (lines_ == 1) {
        float drawn = _tmpContent->textBounds().w;
        float fit = drawn + kFitPerCharacter * float(layout.characterCount);
        if (fit < width) width = fit;
        // The slack is split evenly: 10 characters drawn 200 wide give a width of 250 and a left
        // offset of 25. At the full wrap width of 664 the offset is (720 - 664) / 2 = 28, the same
        // as kTextPadding.
        textLeft = std::max(0.0f, (width - drawn) / 2);
    }
    float height = float(lines_) * kLineHeight + kBaseHeight;
    _messageBounds->setSizeDelta({width, height});
    auto* textRect = _tmpContent->gameObject().getComponent<eng::RectTransform>();
    textRect->setSizeDelta({_style.maxWidth - 2 * kTextPadding, height});
    textRect->setAnchoredPosition({textLeft, 0});
    // The row is never lower than the avatar: one line needs 75 but gets 104, while two lines take
    // 125.
    if (auto* row = gameObject().getComponent<eng::RectTransform>())
        row->setSizeDelta({_style.rowWidth, std::max(height, kAvatarSize)});
    return marked.result;
}

bool UIChatMessage::IsNoMessage() const { return _tmpContent->text().empty(); }

void UIChatMessage::Hide() { gameObject().setActive(false); }

}  // namespace game
