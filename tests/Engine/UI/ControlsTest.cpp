/*
 * Drives buttons, sliders, toggles and input fields with simulated taps and keys, and checks both
 * their state and the events they raise. Positions are in canvas units, with (540, 960) at the
 * centre where the controls stand. Listeners append to local vectors, so a test can tell a change
 * that notifies from a silent one. Typed text and keys take effect when the engine steps, so a
 * step comes between the input and its check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIText.h"
#include "Engine/UI/Toggle.h"
#include "UITestScene.h"

namespace {

using Engine::Color;
using Engine::Vector2;

TEST(ControlsTest, AButtonTintsItsGraphicByState) {
    Testing::UITestScene scene;
    Engine::Image* image = scene.Box("button", {540, 960}, {300, 100});
    auto* button = image->gameObject()->AddComponent<Engine::Button>();
    // Without a fade the tint holds its final colour at once, so the checks need no waiting time.
    button->colors.fadeDuration = 0;
    button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f);
    scene.Press({540, 960});
    EXPECT_EQ(image->tintColor(), Color(0.5f, 0.5f, 0.5f));
    scene.Release({540, 960});
    EXPECT_EQ(image->tintColor(), Color::white());
    button->SetInteractable(false);
    // Nothing is stepped after the button is switched off: the setter itself has to apply the
    // disabled tint.
    EXPECT_EQ(image->tintColor(), button->colors.disabledColor);
}

TEST(ControlsTest, ACopiedButtonPointsAtItsOwnPartsAndHasNoListeners) {
    Testing::UITestScene scene;
    Engine::Image* frame = scene.Box("row", {540, 960}, {300, 100});
    auto* button = frame->gameObject()->AddComponent<Engine::Button>();
    // The face is the frame's only child, so the copy's own face is its child 0.
    Engine::Image* face = scene.Box("face", {0, 0}, {300, 100}, frame->rectTransform());
    button->targetGraphic = face;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    auto* copy = Engine::Instantiate(button, scene.root->transform());
    ASSERT_NE(copy, nullptr);
    // A reference to a part inside the copied tree must lead to the matching part of the copy.
    // Otherwise the copy would tint the original's face.
    EXPECT_EQ(copy->targetGraphic.Get(), copy->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Image>());
    EXPECT_EQ(copy->onClick.listenerCount(), 0u);
    EXPECT_EQ(button->onClick.listenerCount(), 1u);
}

TEST(ControlsTest, SliderValueRangeWholeNumbersAndFill) {
    Testing::UITestScene scene;
    Engine::RectTransform* track = scene.Rect("slider", {1000, 40});
    track->gameObject()->AddComponent<Engine::Image>();  // the background takes the taps
    auto* slider = track->gameObject()->AddComponent<Engine::Slider>();
    Engine::RectTransform* fill = scene.Rect("fill", {0, 0}, track);
    // With stretched anchors and no size of its own, the fill's extent comes from its anchors
    // alone; the slider moves the right one to the value's share of the range.
    fill->SetAnchors({0, 0}, {1, 1});
    slider->fillRect = fill;
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    slider->SetMaxValue(100);
    slider->SetValue(42.6f);
    EXPECT_FLOAT_EQ(slider->value(), 42.6f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.426f);
    slider->SetValue(150);
    EXPECT_EQ(slider->value(), 100);
    slider->SetWholeNumbers(true);
    slider->SetValueWithoutNotify(12.4f);
    EXPECT_EQ(slider->value(), 12);
    // Two events from five setter calls: 150 is reported as the clamped 100, while raising the
    // maximum, switching to whole numbers at 100 and the setter without notification stay silent.
    EXPECT_EQ(changes, (std::vector<float>{42.6f, 100}));

    // Pressing a quarter along the track sets a quarter of the range.
    scene.Tap({290, 960});
    // The track is 1000 wide about x = 540, so it begins at 40, and 290 is 250 / 1000 along it.
    EXPECT_EQ(slider->value(), 25);
    slider->SetInteractable(false);
    // On an interactable slider this tap would give (1000 - 40) / 1000, or 96.
    scene.Tap({1000, 960});
    EXPECT_EQ(slider->value(), 25);
}

TEST(ControlsTest, AToggleFlipsOnTapAndShowsItsMark) {
    Testing::UITestScene scene;
    Engine::Image* box = scene.Box("switch", {540, 960}, {120, 60});
    auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
    Engine::Image* mark = scene.Box("mark", {0, 0}, {40, 40}, box->rectTransform());
    mark->raycastTarget = false;
    toggle->graphic = mark;
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    scene.Tap({540, 960});
    // A toggle starts switched on, so the first tap turns it off.
    EXPECT_FALSE(toggle->isOn());
    // The mark fades rather than vanishing, so time has to pass before its alpha is 0.
    scene.engine.RunFor(0.2);
    EXPECT_EQ(mark->tintColor().a, 0);
    toggle->SetIsOn(false);  // no change, no event
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<bool>{false}));
}

// Follows three edits, ended by return, by a tap elsewhere and by escape. Each one starts from the
// text the edit before it left.
TEST(ControlsTest, AnInputFieldTakesTypedTextUntilTheEditEnds) {
    Testing::UITestScene scene;
    Engine::Image* frame = scene.Box("name field", {540, 960}, {600, 100});
    auto* field = frame->gameObject()->AddComponent<Engine::InputField>();
    auto* shown = scene.Rect("text", {600, 100}, frame->rectTransform())->gameObject()->AddComponent<Engine::UIText>();
    field->textComponent = shown;
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });

    Engine::Input::SimulateText("ignored");  // not focused yet
    scene.Tap({540, 960});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Engine::EventSystem::Current().textInputWanted());
    Engine::Input::SimulateText("Çağrı!");
    scene.engine.Step();
    // The limit of 5 drops the "!". These five characters take 8 bytes in UTF-8, so a limit in
    // bytes would have stopped after "Çağ".
    EXPECT_EQ(field->text(), "Çağrı");  // five characters, not five bytes
    Engine::Input::SimulateKeyDown(Engine::Key::BACKSPACE);
    scene.engine.Step();
    // Backspace removes the whole last character, which is two bytes long; removing one byte would
    // leave broken UTF-8.
    EXPECT_EQ(field->text(), "Çağr");
    EXPECT_EQ(shown->text, "Çağr");
    Engine::Input::SimulateKeyDown(Engine::Key::RETURN);
    scene.engine.Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Çağr"}));

    // A tap elsewhere ends the edit too; escape puts the old text back.
    scene.Tap({540, 960});
    Engine::Input::SimulateText("x");
    scene.engine.Step();
    // The field covers x 240 to 840 and y 910 to 1010, so this point is well off it.
    scene.Tap({100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "Çağrx");
    scene.Tap({540, 960});
    Engine::Input::SimulateKeyDown(Engine::Key::BACKSPACE);
    scene.engine.Step();
    Engine::Input::SimulateKeyDown(Engine::Key::ESCAPE);
    scene.engine.Step();
    EXPECT_EQ(field->text(), "Çağrx");
    // Escape raises the end event as well, which makes three with return and the outside tap.
    EXPECT_EQ(ended.size(), 3u);
}

}  // namespace
