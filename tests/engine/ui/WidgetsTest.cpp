// Buttons, toggles and the integer input field, pressed through the event system.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace eng;

namespace {

// Presses widgets the way a player would: touches and keys go into the world's input, a frame lets
// the event system and widgets handle them, and then state, look and listener calls are checked.
// Widgets sit on images, which give them an area to hit and a graphic to tint. Touch points are
// canvas positions, since the fixture shows the canvas at one pixel per unit.
class WidgetsTest : public testing_world::UiFixture {
protected:
    Button& button(Rect r) { return image("button", r).gameObject().addComponent<Button>(); }
};

TEST_F(WidgetsTest, ButtonClicksOnlyWhenInteractableAndShowsItsPressedLook) {
    auto& b = button({100, 100, 200, 100});
    int clicks = 0;
    b.addListener([&] { ++clicks; });
    auto* img = b.gameObject().getComponent<Image>();
    img->setColor(Color::rgb(0x3366FF));

    touchDown({150, 150});
    frame();
    // The drawn colour is the image's own colour multiplied by the state tint, so releasing the
    // button only has to reset the tint.
    EXPECT_EQ(img->drawColor(), img->color() * b.pressedColor);  // tinted while held
    EXPECT_EQ(img->color(), Color::rgb(0x3366FF));               // its own colour untouched
    touchUp({150, 150});
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(img->drawColor(), img->color());

    b.setInteractable(false);
    // The same point that clicked before: the count must stay at 1, and the tint is now the
    // disabled one.
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(img->tint(), b.disabledColor);
}

TEST_F(WidgetsTest, ScaleLookShrinksWhileHeldAndRestores) {
    auto& b = button({100, 100, 200, 100});
    b.transition = Transition::Scale;
    touchDown({150, 150});
    frame();
    EXPECT_FLOAT_EQ(b.transform().localScale().x, b.pressedScale);
    // The button's top is at y 200, so 600 is well outside although the touch is still down.
    touchMove({150, 600});  // slid off: the look goes back
    frame();
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 1);
    touchUp({150, 600});
    frame();
}

TEST_F(WidgetsTest, TogglesFlipAndAGroupKeepsOneOn) {
    auto& groupObj = make("group", &canvas->gameObject());
    auto& group = groupObj.addComponent<ToggleGroup>();
    auto& a = image("a", {0, 0, 100, 100}).gameObject().addComponent<Toggle>();
    auto& b = image("b", {200, 0, 100, 100}).gameObject().addComponent<Toggle>();
    auto& check = make("check", &b.gameObject());
    // The check object is switched on and off with the toggle's state, which the activeSelf checks
    // below follow.
    b.graphicOn = check.handle();
    std::vector<bool> seen;
    b.addListener([&](bool on) { seen.push_back(on); });

    tap({250, 50});
    EXPECT_TRUE(b.isOn());
    EXPECT_TRUE(check.activeSelf());
    tap({250, 50});
    EXPECT_FALSE(b.isOn());
    EXPECT_FALSE(check.activeSelf());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    // Both toggles are off when they join, so the group starts with none on; the next two taps
    // turn a on and then hand over to b.
    a.setGroup(&group);
    b.setGroup(&group);
    tap({50, 50});
    tap({250, 50});
    EXPECT_FALSE(a.isOn());
    EXPECT_TRUE(b.isOn());
    tap({250, 50});  // the one that is on cannot be clicked off
    EXPECT_TRUE(b.isOn());
}

TEST_F(WidgetsTest, IntegerFieldTakesDigitsAndEndsOnReturnOrAPressElsewhere) {
    auto& field = image("field", {100, 100, 400, 100}).gameObject().addComponent<InputField>();
    // The label covers the whole field, so the taps at (200, 150) land on both, and the press must
    // still focus the field.
    auto& shown = element("label", {0, 0, 400, 100}, &field.gameObject()).gameObject().addComponent<Text>();
    field.textComponent = shown.handle<Text>();
    std::vector<std::string> ended;
    field.onEndEdit([&](const std::string& s) { ended.push_back(s); });
    auto& in = world().input();
    // Presses and releases one key, then runs a frame, so each key is handled on its own and in
    // order.
    auto type = [&](Key k) {
        in.keyDown(k);
        in.keyUp(k);
        frame();
    };

    type(Key::Num1);  // not focused yet: ignored
    tap({200, 150});
    EXPECT_TRUE(field.isFocused());
    type(Key::Num4);
    type(Key::A);  // not a digit
    type(Key::Num2);
    type(Key::Num7);
    type(Key::Backspace);
    // 4, 2 and 7 were accepted and the backspace removed the 7; the early 1 and the letter left no
    // trace.
    EXPECT_EQ(field.text(), "42");
    EXPECT_EQ(shown.text(), "42");
    type(Key::Return);
    EXPECT_EQ(ended, (std::vector<std::string>{"42"}));
    EXPECT_FALSE(field.isFocused());

    tap({200, 150});
    type(Key::Num9);
    // The field spans x 100 to 500 and y 100 to 200, so this press is outside and ends the edit.
    // Focusing again had kept the text, so the 9 was added to "42".
    tap({800, 1500});  // elsewhere
    EXPECT_EQ(ended, (std::vector<std::string>{"42", "429"}));

    // Text set from code goes through the same digit filter: the letter is dropped and the digits
    // around it are joined.
    field.setText("12a3");
    EXPECT_EQ(field.text(), "123");
}

}  // namespace
