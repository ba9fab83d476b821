/*
 * Builds a demo screen in code when the scene "gallery" is opened. The small helpers stack up:
 * box() places an element by its top-left corner, panel() and label() put an image or a text on
 * such a box, and card() and button() combine those. Each section builder then adds one band to
 * the canvas at a fixed distance from the top, so a taller card means moving the ones below it by
 * hand. The line and the masked picture are world objects instead, and show in the gap left
 * between two cards.
 */
#include "app/gallery/GalleryScene.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace eng;

namespace app {

namespace {

// One palette for the whole screen.
namespace palette {
constexpr Color background = Color::rgb(0xF3F0FA);
constexpr Color card = Color::rgb(0xFFFFFF);
constexpr Color primary = Color::rgb(0x6C5CE7);
constexpr Color primaryDark = Color::rgb(0x4B3FB5);
constexpr Color accent = Color::rgb(0xFF7A90);
constexpr Color mint = Color::rgb(0x2ECC9A);
constexpr Color sun = Color::rgb(0xFFC845);
constexpr Color ink = Color::rgb(0x2D2A40);
constexpr Color muted = Color::rgb(0x8A86A0);
constexpr Color track = Color::rgb(0xDDD8EE);
}  // namespace palette

// Canvas units. Cards keep kMargin free on both sides, so they are 1080 - 2 * 40 = 1000 wide, and
// with the same inset again their contents run from 40 to 960.
constexpr float kWidth = 1080;
constexpr float kMargin = 40;

// An element whose top-left corner sits `top` below its parent's top and `left` from its
// left edge.
RectTransform& box(World& w, GameObject& parent, const std::string& name, float left, float top, Vec2 size) {
    auto& o = w.createObject(name, &parent);
    auto& rt = o.addComponent<RectTransform>();
    // Anchor and pivot are both the upper left corner, and y grows upwards, so a distance down
    // from the top is negated: top 195 becomes y = -195.
    rt.place({0, 1}, size, {left, -top}, {0, 1});
    return rt;
}

// A radius of half the height rounds the ends fully: 55 on a button 110 high gives a pill, 22 on a
// 44 by 44 square gives a dot. The image is returned so that callers can hang a widget on its
// object or turn off its raycastTarget.
Image& panel(World& w, GameObject& parent, const std::string& name, float left, float top, Vec2 size,
             Color c, float radius) {
    auto& img = box(w, parent, name, left, top, size).gameObject().addComponent<Image>();
    img.setColor(c);
    img.cornerRadius = radius;
    return img;
}

// Vertical alignment is not a parameter: callers that want the text in the middle of its box set
// vAlign on the returned reference.
Text& label(World& w, GameObject& parent, const std::string& s, float left, float top, Vec2 size,
            float fontSize, Color c, HAlign align = HAlign::Left, bool bold = false) {
    auto& t = box(w, parent, "text", left, top, size).gameObject().addComponent<Text>();
    t.setText(s);
    t.fontSize = fontSize;
    t.setColor(c);
    t.hAlign = align;
    t.bold = bold;
    return t;
}

// Returns the white panel, so a section places its contents from the card's own corner. The title
// takes the strip from 28 to 78; contents start below it, at 86 or more.
GameObject& card(World& w, GameObject& canvas, const std::string& title, float top, float height) {
    // The shadow is a sibling of the card, made before it and 6 units lower, not a child. Moving
    // or hiding the returned object therefore leaves the shadow where it was.
    auto& shadow = panel(w, canvas, title + " shadow", kMargin, top + 6, {kWidth - 2 * kMargin, height},
                         palette::primaryDark.withAlpha(0.10f), 36);
    shadow.raycastTarget = false;
    auto& c = panel(w, canvas, title, kMargin, top, {kWidth - 2 * kMargin, height}, palette::card, 36);
    label(w, c.gameObject(), title, 40, 28, {600, 50}, 34, palette::muted, HAlign::Left, true);
    return c.gameObject();
}

Button& button(World& w, GameObject& parent, const std::string& text, float left, float top, float width,
               Color c) {
    auto& img = panel(w, parent, text + " button", left, top, {width, 110}, c, 55);
    auto& b = img.gameObject().addComponent<Button>();
    // The text box covers the whole button, so centring in both directions puts the caption in the
    // middle whatever the width.
    label(w, img.gameObject(), text, 0, 0, {width, 110}, 38, Color::white(), HAlign::Center, true).vAlign =
        VAlign::Middle;
    return b;
}

void buildTexts(World& w, GameObject& canvas) {
    GameObject& c = card(w, canvas, "Texts", 195, 385);
    label(w, c, "Chats wrap their lines inside the bubble, so long replies stay readable on a phone.",
          40, 90, {600, 150}, 34, palette::ink);
    auto& bubble = panel(w, c, "bubble", 680, 96, {280, 130}, palette::primary, 40);
    label(w, bubble.gameObject(), "Hi! \xF0\x9F\x91\x8B", 0, 0, {280, 130}, 44, Color::white(), HAlign::Center,
          true)
        .vAlign = VAlign::Middle;
    // The next three labels share one box, 920 wide, and differ in alignment, so they read as a
    // single line with a word at each end and one in the centre.
    label(w, c, "Left", 40, 262, {920, 50}, 34, palette::ink, HAlign::Left);
    label(w, c, "Centre", 40, 262, {920, 50}, 34, palette::primary, HAlign::Center, true);
    label(w, c, "Right", 40, 262, {920, 50}, 34, palette::ink, HAlign::Right);
    // The tag enlarges one word to 64 while the rest keeps the label's 34, which is why this box
    // is 80 high instead of 50.
    label(w, c, "<size=64>MEMORIZE</size>  sized with a tag", 40, 300, {920, 80}, 34, palette::ink, HAlign::Left,
          true);
}

void buildEmojiAndShapes(World& w, GameObject& canvas) {
    GameObject& c = card(w, canvas, "Emoji & shapes", 600, 215);
    const char* emoji[] = {"\xF0\x9F\x98\x80", "\xF0\x9F\x8E\x89", "\xF0\x9F\x93\xB1", "\xE2\x9D\xA4\xEF\xB8\x8F",
                           "\xF0\x9F\x90\xB1"};
    // A step of 100 for pictures 90 wide leaves gaps of 10; the fifth ends at 40 + 400 + 90 = 530,
    // clear of the shapes that begin at 600.
    for (int i = 0; i < 5; ++i) {
        auto& img = box(w, c, "emoji", 40.0f + 100 * i, 100, {90, 90}).gameObject().addComponent<Image>();
        img.sprite = Sprite::emoji(emoji[i]);
        img.preserveAspect = true;
    }
    auto shape = [&](Sprite s, float left, Color col) {
        auto& img = box(w, c, "shape", left, 100, {90, 90}).gameObject().addComponent<Image>();
        img.sprite = std::move(s);
        img.setColor(col);
    };
    shape(Sprite::circle(1), 600, palette::accent);
    shape(Sprite::ring(1, 0.22f), 710, palette::mint);
    shape(Sprite::roundedRect({1, 1}, 0.25f), 820, palette::sun);
}

// World-space drawing between the cards: a gradient zigzag line and an emoji seen through
// a circular sprite mask, both under the canvas.
void buildWorldBand(World& w, GameObject& canvas) {
    // This label hangs on the canvas and not on a card, so the margin is added by hand: 40 + 40 =
    // 80 lines it up with the text inside the cards.
    label(w, canvas, "Lines and a sprite mask, drawn in the world", kMargin + 40, 835, {900, 50}, 30,
          palette::muted);
    // Created without a parent, so it lies outside the canvas and its numbers are world units with
    // y upwards, unlike the rest of the layout.
    auto& line = w.createObject("zigzag").addComponent<LineRenderer>();
    line.width = 0.09f;
    line.startColor = palette::primary;
    line.endColor = palette::accent;
    // Seven points from x = -2.3 to 0.4. Even ones lie at y = -0.42 and odd ones at 0.18, so the
    // zigzag is centred on -0.12.
    for (int i = 0; i <= 6; ++i) line.addPoint({-2.3f + 0.45f * i, (i % 2 ? 0.3f : -0.3f) - 0.12f, 0});

    // Mask, picture and ring are three separate objects that merely share the position (1.6,
    // -0.08): to move the group, change all three.
    auto& maskObj = w.createObject("mask");
    maskObj.transform().setPosition({1.6f, -0.08f, 0});
    maskObj.addComponent<SpriteMask>(Sprite::circle(1.1f));
    auto& behind = w.createObject("masked");
    behind.transform().setPosition({1.6f, -0.08f, 0});
    auto& face = behind.addComponent<SpriteRenderer>(Sprite::emoji("\xF0\x9F\x8D\x89", 1.7f));
    face.maskInteraction = MaskInteraction::VisibleInsideMask;
    auto& ring = w.createObject("mask ring").addComponent<SpriteRenderer>(Sprite::ring(1.2f, 0.06f));
    ring.transform().setPosition({1.6f, -0.08f, 0});
    ring.color = palette::primary;
}

// The two states are two sets of graphics over one track. "on" is a full-size mint panel carrying
// its own knob at the right (74 + 68 = 142, 8 short of the edge); "off" is just a knob 8 from the
// left, with the bare track as its background. The knob of the on state is a child of "on", so it
// comes and goes with it.
void buildSwitch(World& w, GameObject& parent, float left, float top) {
    auto& trackImg = panel(w, parent, "switch", left, top, {150, 84}, palette::track, 42);
    auto& t = trackImg.gameObject().addComponent<Toggle>();
    t.transition = Transition::None;
    auto& on = panel(w, trackImg.gameObject(), "on", 0, 0, {150, 84}, palette::mint, 42);
    // The graphics take no raycasts, which leaves the track, where the Toggle sits, to receive the
    // press.
    on.raycastTarget = false;
    panel(w, on.gameObject(), "knob", 74, 8, {68, 68}, Color::white(), 34).raycastTarget = false;
    auto& off = panel(w, trackImg.gameObject(), "knob off", 8, 8, {68, 68}, Color::white(), 34);
    off.raycastTarget = false;
    t.graphicOn = on.gameObject().handle();
    t.graphicOff = off.gameObject().handle();
    // Set last, once the toggle knows both graphics it has to choose between.
    t.setIsOn(true);
}

void buildControls(World& w, GameObject& canvas) {
    GameObject& c = card(w, canvas, "Buttons, toggle, clipping", 1105, 385);
    button(w, c, "Play", 40, 96, 280, palette::primary);
    button(w, c, "Retry", 340, 96, 280, palette::accent);
    button(w, c, "Locked", 640, 96, 280, palette::muted).setInteractable(false);

    buildSwitch(w, c, 40, 248);
    label(w, c, "Sound", 210, 260, {220, 60}, 36, palette::ink);

    // A panel half-closed by its mask's padding, the way settings slide open.
    auto& clip = panel(w, c, "clipped", 480, 226, {440, 150}, palette::background, 24);
    // The padding narrows the visible area. Without it all four stripes would fit: they start at
    // 20, 130, 240 and 350, and the last ends at 440, exactly the panel's width.
    clip.gameObject().addComponent<RectMask2D>().setPadding({0, 0, 140, 0});
    const Color stripes[] = {palette::primary, palette::accent, palette::sun, palette::mint};
    for (int i = 0; i < 4; ++i)
        panel(w, clip.gameObject(), "stripe", 20.0f + 110 * i, 20, {90, 110}, stripes[i], 20);
}

// The viewport clips, the ScrollRect moves the content, the layout group stacks the rows and the
// fitter gives the content their total height. Eight rows need 8 * 84 + 7 * 12 + 2 * 16 = 788
// units against a viewport of 260, so there is something to scroll.
void buildScrollList(World& w, GameObject& canvas) {
    GameObject& c = card(w, canvas, "Scroll list", 1510, 370);
    auto& view = panel(w, c, "viewport", 30, 86, {940, 260}, palette::background, 24);
    view.gameObject().addComponent<RectMask2D>();
    auto& scroll = view.gameObject().addComponent<ScrollRect>();
    auto& content = box(w, view.gameObject(), "content", 0, 0, {940, 0});
    // The anchors now span the viewport's width, and with spread anchors the size delta is added
    // to that width. The 940 given to box() would double it, hence the reset to zero on the next
    // line.
    content.setAnchors({0, 1}, {1, 1});
    content.setSizeDelta({0, 0});
    auto& group = content.gameObject().addComponent<VerticalLayoutGroup>();
    group.padding = {16, 16, 16, 16};
    group.spacing = 12;
    // The rows take the content's width less the padding, 940 - 32 = 908, in place of the 900 they
    // are created with; their position of 0, 0 is likewise left to the group.
    group.controlChildWidth = true;
    content.gameObject().addComponent<ContentSizeFitter>();
    scroll.content = content.handle<RectTransform>();
    const char* names[] = {"Memorize", "Choose name", "Clean picture", "Delete spam", "App place", "Lock pattern",
                           "Pull the pin", "Charge the phone"};
    // The bound must match the number of names.
    for (int i = 0; i < 8; ++i) {
        auto& row = panel(w, content.gameObject(), "row", 0, 0, {900, 84}, Color::white(), 22);
        auto& dot = panel(w, row.gameObject(), "dot", 20, 20, {44, 44}, i % 2 ? palette::accent : palette::primary, 22);
        dot.raycastTarget = false;
        label(w, row.gameObject(), "Level " + std::to_string(i + 1) + "  \xC2\xB7  " + names[i], 84, 16, {700, 56},
              34, palette::ink)
            .vAlign = VAlign::Middle;
    }
}

void build(World& w) {
    // A main camera that already exists is kept and merely recoloured. Its background matters
    // because the canvas has no backdrop of its own: this colour shows between the cards.
    if (Camera* cam = Camera::main(w)) {
        cam->backgroundColor = palette::background;
    } else {
        auto& camObj = w.createObject("Main Camera");
        camObj.setTag("MainCamera");
        camObj.addComponent<Camera>().backgroundColor = palette::background;
    }
    auto& canvasObj = w.createObject("Gallery Canvas");
    canvasObj.addComponent<Canvas>();

    auto& header = panel(w, canvasObj, "header", 0, 0, {kWidth, 170}, palette::primary, 0);
    label(w, header.gameObject(), "Gallery", 0, 40, {kWidth, 110}, 64, Color::white(), HAlign::Center, true);
    buildTexts(w, canvasObj);
    buildEmojiAndShapes(w, canvasObj);
    buildWorldBand(w, canvasObj);
    buildControls(w, canvasObj);
    buildScrollList(w, canvasObj);
}

}  // namespace

// Nothing is built here. The builder runs when the scene is opened, and the world it draws in is
// the one handed to it then.
void registerGalleryScene(World& world) {
    world.scenes().registerScene("gallery", [](World& w, Scene&) { build(w); });
}

}  // namespace app
