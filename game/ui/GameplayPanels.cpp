// Sections: shared pieces (backdrop, card, coin board) - in-game panel - level map -
// win - game over - special level - rating - cheats - assembly.
#include "game/ui/GameplayPanels.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/AutoMoveUI.h"
#include "game/ui/GameCheat.h"
#include "game/ui/GameOptionsSO.h"
#include "game/ui/PanelCheat.h"
#include "game/ui/PanelGameOver.h"
#include "game/ui/PanelGameWin.h"
#include "game/ui/PanelInGame.h"
#include "game/ui/PanelMap.h"
#include "game/ui/PanelRating.h"
#include "game/ui/PanelSpecialLevel.h"
#include "game/ui/UIFade.h"
#include "game/ui/UILevelBoard.h"
#include "game/ui/UILightningButton.h"
#include "game/ui/SettingsDropDown.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMoneyBoard.h"
#include "game/ui/UIMove.h"
#include "game/ui/UIScale.h"
#include "game/ui/UIScaleButton.h"
#include "game/ui/UIShakeButton.h"
#include "game/ui/UiBuild.h"
#include "game/ui/UiPalette.h"

namespace game::ui {

namespace {

using build::emoji;
using build::label;
using build::node;
using build::panel;
using build::pill;
namespace pal = palette;

// Canvas sorting orders, rising from the in-game bar through the pop-ups to the cheats, so the
// testers' panel stays above an open pop-up.
constexpr int kInGameOrder = 100;
constexpr int kPopupOrder = 600;  // above the stand-in level cards
constexpr int kCheatOrder = 700;

// The win and game-over panels leave the middle of the screen to their medium rectangle
// (300 x 250 dp, centred: 900 x 750 canvas units on a 9:16 screen) and the bottom edge to
// the banner (50 dp: 150 units): their art stands above the rectangle, their buttons below.
constexpr eng::Vec2 kResultCard{900, 1520};
// Measured from the top edge, so it has to be used with the anchor {0.5, 1}; negative is
// downwards.
constexpr float kCoinBoardFromTop = -130;

// ---- Shared pieces -------------------------------------------------------------------

// The sparkle of a coin gain: pops up, fades and switches itself off for the next gain.
class CoinSparkle : public eng::Component {
protected:
    // Each activation plays one burst. Alpha and scale are reset first, because the previous burst
    // left them at 0 and 1.3.
    void onEnable() override {
        auto* img = gameObject().getComponent<eng::Image>();
        if (!img) return;
        img->setAlpha(1);
        transform().setLocalScale({0.4f, 0.4f, 1});
        eng::tween::scale(transform(), 1.3f, 0.5f).setEase(eng::Ease::OutBack);
        // The fade lasts 0.8 s and the scaling 0.5 s, so the fade ends last and is the one that
        // switches the object off. The handle covers an object destroyed before then.
        auto self = gameObject().handle();
        eng::tween::fade(*img, 0, 0.8f).setEase(eng::Ease::InQuad).onComplete([self] {
            if (self) self->setActive(false);
        });
    }
};

eng::GameObject& panelRoot(eng::GameObject& canvas, const std::string& name) {
    auto& rt = build::stretched(canvas, name);
    rt.gameObject().setActive(false);  // panels start hidden; the manager shows them
    return rt.gameObject();
}

// Adds an animation to an element and lists it with the panel. One added with plain addComponent()
// is missing from m_elementAnims, so the panel does not know of it. The reference returned lets
// the caller set values that belong to the concrete type.
template <class Anim>
Anim& addAnim(PanelBase& p, eng::GameObject& o) {
    auto& a = o.addComponent<Anim>();
    p.m_elementAnims.push_back(a.template handle<UIElementAnim>());
    return a;
}

// A full-screen layer that starts clear and fades to the dim colour. The pop-ups that use it call
// this before card(), so the layer is created ahead of the card.
void backdrop(PanelBase& p, eng::GameObject& root) {
    auto& rt = build::stretched(root, "Backdrop");
    panel(rt, eng::Color::clear(), 0);
    auto& fade = addAnim<UIFade>(p, rt.gameObject());
    fade._hideValue = eng::Color::rgb(0x1E1A33, 0);
    fade._showValue = pal::kDim;
    fade._durationShow = 0.3f;
}

// Returns the card, so whatever is built on it is placed from the card's centre and scales with
// it. The shadow is a sibling, 14 units lower and created first; it needs a scale animation of its
// own, or it would stand at full size while the card is still growing.
eng::GameObject& card(PanelBase& p, eng::GameObject& root, eng::Vec2 size, eng::Vec2 pos = {0, 0}) {
    auto& shadow = node(root, "CardShadow", size, pos + eng::Vec2{0, -14});
    panel(shadow, eng::Color::rgb(0x1E1A33, 0.18f), 64);
    auto& rt = node(root, "Card", size, pos);
    panel(rt, pal::kCard, 64);
    addAnim<UIScale>(p, rt.gameObject());
    addAnim<UIScale>(p, shadow.gameObject());
    return rt.gameObject();
}

// The default anchor is the parent's centre, which suits the bar; the pop-ups pass {0.5, 1} to
// hang the board from the top edge.
UIMoneyBoard& coinBoard(eng::GameObject& parent, eng::Vec2 pos, eng::Vec2 anchor = {0.5f, 0.5f}) {
    auto& rt = node(parent, "CoinBoard", {280, 100}, pos, anchor);
    panel(rt, pal::kCard, 50);
    auto& board = rt.gameObject().addComponent<UIMoneyBoard>();
    auto& coin = emoji(rt.gameObject(), "🪙", 84, {-88, 0});
    auto& count = label(rt.gameObject(), "0", {170, 90}, {40, 0}, 50, pal::kInk, true);
    auto& sparkle = emoji(rt.gameObject(), "✨", 90, {-88, 40});
    sparkle.gameObject().addComponent<CoinSparkle>();
    // CoinSparkle plays whenever it is enabled, so it has to start switched off; otherwise it
    // would play as soon as the board appeared, with no coins gained.
    sparkle.gameObject().setActive(false);
    board._tmp = count.handle<eng::Text>();
    board._coinObject = coin.gameObject().handle();
    board._effect = sparkle.gameObject().handle();
    return board;
}

// Returns the label, not the button. The Button component sits on the label's parent, so callers
// that need the button or its whole tap area go through parent().
eng::Text& textButton(eng::GameObject& parent, const std::string& name, const std::string& text, eng::Vec2 pos,
                      std::function<void()> onClick, eng::Color color = pal::kMuted) {
    auto& rt = node(parent, name, {420, 100}, pos);
    panel(rt, eng::Color::clear(), 0);
    rt.gameObject().addComponent<eng::Button>().addListener(std::move(onClick));
    return label(rt.gameObject(), text, {420, 100}, {0, 0}, 42, color, true);
}

// Both positions are measured from the element's own anchor. `shown` has to repeat the position
// the element was built at, so a button that is moved needs both places changed.
UIMove& slideIn(PanelBase& p, eng::GameObject& o, eng::Vec2 shown, eng::Vec2 from, float seconds) {
    auto& move = addAnim<UIMove>(p, o);
    move._showPos = {shown.x, shown.y, 0};
    move._hidePos = {from.x, from.y, 0};
    move._ease = eng::Ease::OutCubic;
    move._durationShow = seconds;
    return move;
}

// ---- In-game panel -------------------------------------------------------------------

void buildInGame(eng::GameObject& canvas) {
    // Built with stretched() rather than panelRoot(), so this panel is left active while the
    // pop-ups start hidden.
    auto& root = build::stretched(canvas, "PanelInGame").gameObject();
    auto& p = root.addComponent<PanelInGame>();
    // Anchored to the top edge with its centre 105 units down, half its height of 210, so the bar
    // sits flush with the edge.
    auto& bar = node(root, "TopBar", {1080, 210}, {0, -105}, {0.5f, 1});
    panel(bar, pal::kPrimary, 0);
    coinBoard(bar.gameObject(), {-370, -8});
    auto& day = label(bar.gameObject(), "DAY 1", {300, 100}, {-40, -8}, 56, eng::Color::white(), true);
    day.gameObject().addComponent<UILevelBoard>()._tmpLevel = day.handle<eng::Text>();
    // The listeners capture a handle by value, not the panel reference, so a click that arrives
    // after the panel is destroyed does nothing. The other panels follow the same pattern.
    auto ph = p.handle<PanelInGame>();
    auto& reload = node(bar.gameObject(), "Reload", {110, 110}, {300, -8});
    panel(reload, eng::Color::rgb(0xFFFFFF, 0.22f), 55);
    reload.gameObject().addComponent<eng::Button>().addListener([ph] {
        if (ph) ph->Reload_OnClick();
    });
    emoji(reload.gameObject(), "🔄", 70, {0, 0});
    auto& skip = pill(bar.gameObject(), "Skip", "SKIP", pal::kSecondary, {170, 96}, {445, -8}, [ph] {
        if (ph) ph->Skip_OnClick();
    });
    skip.gameObject().addComponent<UIScaleButton>();
    buildSettingsDropDown(bar.gameObject(), {175, -8}, root);
}

// ---- Level map -----------------------------------------------------------------------

eng::Vec2 stationPos(int i) {
    const int row = i / 5, col = i % 5;
    const int x = row % 2 == 0 ? col : 4 - col;  // the road winds up the page
    return {-380.0f + 190.0f * float(x), -560.0f + 250.0f * float(row)};
}

void mapRoad(eng::GameObject& page) {
    // One segment for each pair of neighbours, hence one fewer than the stations; i + 1 must stay
    // a valid station.
    for (int i = 0; i + 1 < kMapStations; ++i) {
        eng::Vec2 a = stationPos(i), b = stationPos(i + 1);
        eng::Vec2 mid = (a + b) * 0.5f;
        // Exact comparison works here because stations of one row get their y from the same
        // expression. Across a row a segment is 190 x 26; between rows it is 26 x 250.
        bool across = a.y == b.y;
        eng::Vec2 size = across ? eng::Vec2{std::abs(a.x - b.x), 26} : eng::Vec2{26, std::abs(a.y - b.y)};
        panel(node(page, "Road", size, mid), pal::kTrack, 13);
    }
}

UIItemLevel& station(eng::GameObject& page, int i) {
    auto& rt = node(page, "Station" + std::to_string(i), {150, 150}, stationPos(i));
    panel(node(rt.gameObject(), "Plate", {150, 150}, {0, -6}), eng::Color::rgb(0x1E1A33, 0.12f), 75);
    auto& item = rt.gameObject().addComponent<UIItemLevel>();
    auto& main = emoji(rt.gameObject(), "🟣", 140, {0, 0});
    auto& number = label(rt.gameObject(), "1", {140, 100}, {0, 2}, 54, eng::Color::white(), true);
    auto& pass = emoji(rt.gameObject(), "✅", 64, {48, -48});
    // The item receives handles to the parts that vary from level to level. The plate is fixed
    // decoration and is not handed over.
    item._imgMain = main.handle<eng::Image>();
    item._tmpLevel = number.handle<eng::Text>();
    item._goPass = pass.gameObject().handle();
    return item;
}

void buildMap(eng::GameObject& canvas) {
    auto& root = panelRoot(canvas, "PanelMap");
    auto& p = root.addComponent<PanelMap>();
    panel(build::stretched(root, "Background"), pal::kBackground, 0);

    auto& header = node(root, "Header", {1080, 330}, {0, -165}, {0.5f, 1});
    panel(header, pal::kPrimary, 0);
    label(header.gameObject(), "Chat won! 🎉", {900, 110}, {0, 40}, 72, eng::Color::white(), true);
    label(header.gameObject(), "+10 coins for the story", {900, 70}, {0, -45}, 40, eng::Color::rgb(0xE4DEFF));
    // Hidden, the header's centre is 200 above the top edge. With half its height being 165, its
    // lower edge is then 35 units off the screen.
    slideIn(p, header.gameObject(), {0, -165}, {0, 200}, 0.5f);
    coinBoard(root, {0, -420}, {0.5f, 1});

    // Roads, stations and the marker are all children of the page, so a single scale animation
    // opens them together and their positions share one origin.
    auto& page = node(root, "Page", {1080, 1000}, {0, 60});
    addAnim<UIScale>(p, page.gameObject())._durationShow = 0.6f;
    // Each segment runs from station centre to station centre, so the roads are created first and
    // the stations come after them to cover the ends.
    mapRoad(page.gameObject());
    // Pushed in index order, so entry i of the panel's list is the station at stationPos(i).
    for (int i = 0; i < kMapStations; ++i) p._uiItemLevels.push_back(station(page.gameObject(), i).handle<UIItemLevel>());
    p._defaulBGLevelItem = eng::Sprite::emoji("🟣", 1.4f);
    // The first entry is a default-constructed sprite, which puts the gift at index 1.
    p._othersBGLevelItems = {eng::Sprite(), eng::Sprite::emoji("🎁", 1.4f)};

    // Two objects on purpose. AutoMoveUI keeps writing the pin's anchored position, so the panel
    // is given the outer marker, which can be moved to a station without the bobbing overwriting
    // it.
    auto& marker = node(page.gameObject(), "CurrentLevel", {10, 10}, {0, 0});
    auto& pin = node(marker.gameObject(), "Pin", {100, 100}, {0, 95});
    pin.gameObject().addComponent<AutoMoveUI>();
    auto& bob = *pin.gameObject().getComponent<AutoMoveUI>();
    // Enabling puts the pin at this position, replacing the 95 it was built with; it then drifts
    // 22 units up and back.
    bob._posFrom = {0, 90, 0};
    bob._posTo = {0, 112, 0};
    bob._timeMove = 0.6f;
    emoji(pin.gameObject(), "📍", 96, {0, 0});
    p._currentLevel = marker.gameObject().handle();

    auto ph = p.handle<PanelMap>();
    // Above the banner that the map keeps at the bottom edge.
    auto& next = pill(root, "Next", "NEXT", pal::kGreen, {520, 150}, {0, 300}, [ph] {
        if (ph) ph->Next_OnClick();
    });
    // pill() is given no anchor here, so the button is placed again from the bottom edge. Its
    // centre is 300 up and half its height is 75, which leaves its lower side at 225, clear of the
    // 150-unit banner.
    auto& nextRt = *next.gameObject().getComponent<eng::RectTransform>();
    nextRt.place({0.5f, 0}, {520, 150}, {0, 300});
    next.gameObject().addComponent<UIScaleButton>();
}

// ---- Win -----------------------------------------------------------------------------

void buildWin(eng::GameObject& canvas) {
    auto& root = panelRoot(canvas, "PanelGameWin");
    auto& p = root.addComponent<PanelGameWin>();
    backdrop(p, root);
    coinBoard(root, {0, kCoinBoardFromTop}, {0.5f, 1});
    auto& c = card(p, root, kResultCard);
    // Above the medium rectangle: the trophy and the title; below it: the reward and next.
    emoji(c, "🏆", 200, {0, 620}).gameObject().addComponent<UIScaleButton>()._valueScale = {1.08f, 1.08f, 1};
    // The centred rectangle covers y from -375 to 375. The title's box ends at 450 - 55 = 395 and
    // the reward's begins at -450 + 55 = -395, leaving 20 units free on either side. Moving or
    // enlarging these elements has to keep that gap.
    label(c, "Level complete!", {820, 110}, {0, 450}, 76, pal::kInk, true);
    auto& reward = node(c, "Reward", {300, 110}, {0, -450});
    panel(reward, pal::kSoft, 55);
    emoji(reward.gameObject(), "🪙", 80, {-70, 0});
    label(reward.gameObject(), "+10", {160, 100}, {40, 0}, 58, pal::kGold, true);

    auto ph = p.handle<PanelGameWin>();
    auto& next = pill(c, "Next", "NEXT LEVEL", pal::kPrimary, {600, 150}, {0, -640}, [ph] {
        if (ph) ph->Next_OnClick();
    });
    auto& shine = node(next.gameObject(), "Shine", {70, 150}, {0, 0});
    auto& shineImg = panel(shine, eng::Color::rgb(0xFFFFFF, 0.35f), 20);
    // The strip lies over the button, so it must not take part in hit testing, or clicks landing
    // on it would not reach the button.
    shineImg.raycastTarget = false;
    next.gameObject().addComponent<UILightningButton>()._imgMove = shineImg.handle<eng::Image>();
    // Starts at -1000 from the card's centre, below the card's own lower edge at -760.
    slideIn(p, next.gameObject(), {0, -640}, {0, -1000}, 0.8f);
}

// ---- Game over -----------------------------------------------------------------------

void buildGameOver(eng::GameObject& canvas) {
    auto& root = panelRoot(canvas, "PanelGameOver");
    auto& p = root.addComponent<PanelGameOver>();
    backdrop(p, root);
    coinBoard(root, {0, kCoinBoardFromTop}, {0.5f, 1});
    auto& c = card(p, root, kResultCard);
    emoji(c, "😵", 170, {0, 690});
    label(c, "Level failed", {820, 110}, {0, 540}, 76, pal::kInk, true);
    // The lowest text above the rectangle: its box ends at 430 - 35 = 395, against the rectangle's
    // top at 375.
    label(c, "Watch a video to skip it, or try again.", {820, 70}, {0, 430}, 40, pal::kMuted);

    auto ph = p.handle<PanelGameOver>();
    // The upper side is at -460 + 75 = -385, only 10 units below the rectangle, so this button
    // cannot grow or move up without meeting it.
    auto& cont = pill(c, "Continue", "CONTINUE", pal::kGreen, {620, 150}, {0, -460}, [ph] {
        if (ph) ph->Continue_OnClick();
    });
    emoji(cont.gameObject(), "🎬", 80, {-230, 0});
    auto& shake = cont.gameObject().addComponent<UIShakeButton>();
    shake._shakingRotation = {0, 0, 6};
    slideIn(p, cont.gameObject(), {0, -460}, {0, -1000}, 0.6f);

    auto& again = pill(c, "TryAgain", "TRY AGAIN", pal::kSecondary, {460, 120}, {0, -640}, [ph] {
        if (ph) ph->Next_OnClick();
    });
    // This button has no slide animation, unlike CONTINUE; the panel gets a handle to the whole
    // object, label included.
    p._btnTryAgain = again.gameObject().handle();
}

// ---- Special level -------------------------------------------------------------------

void buildSpecial(eng::GameObject& canvas) {
    auto& root = panelRoot(canvas, "PanelSpecialLevel");
    auto& p = root.addComponent<PanelSpecialLevel>();
    backdrop(p, root);
    // The offer's medium rectangle stands at the bottom centre: the card stays above it.
    auto& c = card(p, root, {900, 1000}, {0, 300});
    // The card's top edge is 500 above its centre, so the ribbon, spanning 440 to 540, straddles
    // it.
    auto& ribbon = node(c, "Ribbon", {560, 100}, {0, 490});
    panel(ribbon, pal::kGold, 50);
    label(ribbon.gameObject(), "BONUS LEVEL", {520, 90}, {0, 0}, 46, eng::Color::white(), true);
    emoji(c, "🎁", 200, {0, 300}).gameObject().addComponent<UIScaleButton>()._valueScale = {1.1f, 1.1f, 1};
    emoji(c, "✨", 100, {140, 380});
    label(c, "Special level!", {820, 110}, {0, 140}, 76, pal::kInk, true);
    label(c, "Watch a short video to play\na bonus level made just for you.", {820, 140}, {0, 10}, 40, pal::kMuted);

    auto ph = p.handle<PanelSpecialLevel>();
    auto& play = pill(c, "Play", "PLAY", pal::kGold, {600, 150}, {0, -190}, [ph] {
        if (ph) ph->Play_OnClick();
    });
    emoji(play.gameObject(), "🎬", 80, {-200, 0});
    play.gameObject().addComponent<UIScaleButton>();
    slideIn(p, play.gameObject(), {0, -190}, {0, -800}, 0.7f);
    auto& noThanks = textButton(c, "NoThanks", "No thanks", {0, -370}, [ph] {
        if (ph) ph->NoThanks_OnClick();
    });
    // textButton() returned the label, so its parent is taken: switching off the label alone would
    // leave an invisible button that still responds.
    p._btnNoThanks = eng::Handle<eng::GameObject>::from(noThanks.gameObject().parent());
}

// ---- Rating --------------------------------------------------------------------------

void buildRating(eng::GameObject& canvas) {
    auto& root = panelRoot(canvas, "PanelRating");
    auto& p = root.addComponent<PanelRating>();
    backdrop(p, root);
    auto& c = card(p, root, {920, 1000}, {0, 0});
    emoji(c, "😍", 220, {0, 330});
    label(c, "Enjoying Phone Tales?", {860, 100}, {0, 160}, 64, pal::kInk, true);
    label(c, "Tap a star to tell us how we're doing.", {860, 70}, {0, 80}, 38, pal::kMuted);
    p._goldStar = eng::Sprite::emoji("⭐", 1.2f);
    p._silverStar = eng::Sprite::circle(0.9f);  // an empty slot in its socket
    for (int i = 0; i < 5; ++i) {
        // Gives x of -320, -160, 0, 160 and 320, a row centred on the card. Socket and star share
        // the position, so the socket frames the star.
        const eng::Vec2 at{-320.0f + 160.0f * float(i), -40};
        panel(node(c, "Socket", {150, 150}, at), pal::kTrack, 75);
        auto& star = node(c, "Star" + std::to_string(i), {126, 126}, at);
        auto& img = star.gameObject().addComponent<eng::Image>();
        img.preserveAspect = true;
        // All stars start as empty slots, using the same sprite the panel holds for that state.
        img.sprite = p._silverStar;
        auto& b = star.gameObject().addComponent<eng::Button>();
        b.transition = eng::Transition::Scale;
        // Added from left to right, so index 0 is the one-star button and index 4 the five-star
        // one. The order carries the rating and has to be kept.
        p._btnArray.push_back(b.handle<eng::Button>());
    }
    // The click actions of these three buttons are empty here; the panel gets handles to the
    // buttons instead.
    p._btnRate = pill(c, "Rate", "RATE", pal::kPrimary, {560, 140}, {0, -220}, [] {}).handle<eng::Button>();
    auto& later = textButton(c, "Later", "Later", {-200, -380}, [] {});
    auto& never = textButton(c, "Never", "Never", {200, -380}, [] {}, pal::kSecondary);
    // The Button component is on the label's parent, as textButton() builds it.
    p._btnLater = eng::Handle<eng::Button>::from(later.gameObject().parent()->getComponent<eng::Button>());
    p._btnNever = eng::Handle<eng::Button>::from(never.gameObject().parent()->getComponent<eng::Button>());
}

// ---- Cheats --------------------------------------------------------------------------

eng::InputField& numberField(eng::GameObject& parent, const std::string& caption, eng::Vec2 pos) {
    // Around the given position the caption spans -270 to -70 and the field -20 to 240, so a pair
    // fits the 600-unit panel when centred on it.
    label(parent, caption, {200, 90}, pos + eng::Vec2{-170, 0}, 38, pal::kInk, true);
    auto& rt = node(parent, caption + "Field", {260, 90}, pos + eng::Vec2{110, 0});
    panel(rt, pal::kSoft, 20);
    auto& field = rt.gameObject().addComponent<eng::InputField>();
    auto& text = label(rt.gameObject(), "", {240, 90}, {0, 0}, 44, pal::kInk, true);
    // A separate, muted text for the empty field. It shares the size and place of the typed text,
    // so the two line up.
    auto& hint = label(rt.gameObject(), "0", {240, 90}, {0, 0}, 44, pal::kMuted);
    field.textComponent = text.handle<eng::Text>();
    field.placeholder = hint.handle<eng::Text>();
    return field;
}

void buildCheats(eng::GameObject& canvas) {
    // The root itself stays active and only the content below is hidden; hiding the root would
    // take the toggle with it, and nothing could open the panel again.
    auto& root = build::stretched(canvas, "PanelCheat").gameObject();
    auto& cheat = root.addComponent<PanelCheat>();
    auto& game = root.addComponent<GameCheat>();
    auto ch = cheat.handle<PanelCheat>();
    // Anchored to the lower left corner: the centre is at 80 and half the size is 55, which leaves
    // a margin of 25 on both sides.
    auto& toggle = node(root, "Toggle", {110, 110}, {80, 80}, {0, 0});
    panel(toggle, eng::Color::rgb(0x2D2A40, 0.8f), 55);
    toggle.gameObject().addComponent<eng::Button>().addListener([ch] {
        if (ch) ch->ShowHide_OnClick();
    });
    emoji(toggle.gameObject(), "🛠", 64, {0, 0});

    // Its lower edge is at 420 - 260 = 160, above the toggle's top at 135, so the open panel does
    // not cover the button that closes it.
    auto& content = node(root, "Content", {600, 520}, {320, 420}, {0, 0});
    panel(content, pal::kCard, 40);
    label(content.gameObject(), "Cheats", {560, 80}, {0, 200}, 46, pal::kInk, true);
    cheat._inputField = numberField(content.gameObject(), "Level", {0, 100}).handle<eng::InputField>();
    cheat._inputField2 = numberField(content.gameObject(), "Counter", {0, 0}).handle<eng::InputField>();
    pill(content.gameObject(), "OK", "GO", pal::kPrimary, {500, 100}, {0, -100}, [ch] {
        if (ch) ch->OK_OnClick();
    });
    auto gh = game.handle<GameCheat>();
    pill(content.gameObject(), "Win", "WIN", pal::kGreen, {240, 90}, {-130, -205}, [gh] {
        if (gh) gh->OnCheatWin();
    });
    pill(content.gameObject(), "Lose", "LOSE", pal::kSecondary, {240, 90}, {130, -205}, [gh] {
        if (gh) gh->OnCheatLose();
    });
    cheat._content = content.gameObject().handle();
    content.gameObject().setActive(false);
}

// ---- Assembly ------------------------------------------------------------------------

eng::GameObject& canvasUnder(eng::GameObject& root, const char* name, int order) {
    // Each layer has its own canvas under the shared root, so the layers are ordered by number and
    // not by when they were built.
    auto& o = root.world().createObject(name, &root);
    o.addComponent<eng::Canvas>().sortingOrder = order;
    return o;
}

}  // namespace

// Builds the whole gameplay interface under one inactive root and activates it at the end. The
// manager is added after the last panel and before that activation, so a new panel has to be built
// ahead of it to be there when the manager starts.
void buildGameplayPanels(eng::World& w) {
    auto& root = w.createObject("UIManager");
    root.setActive(false);  // the manager registers the panels once they all exist
    buildInGame(canvasUnder(root, "InGameCanvas", kInGameOrder));
    auto& popups = canvasUnder(root, "PopupCanvas", kPopupOrder);
    buildMap(popups);
    buildWin(popups);
    buildGameOver(popups);
    buildSpecial(popups);
    buildRating(popups);
    // Read once, at build time: setting the option later does not add the cheats to a scene that
    // is already built.
    if (w.assets().get<GameOptionsSO>(GameOptionsSO::kAssetName).cheats)
        buildCheats(canvasUnder(root, "CheatCanvas", kCheatOrder));
    root.addComponent<UIManager>();
    root.setActive(true);
}

}  // namespace game::ui
