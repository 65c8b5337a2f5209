/*
 * Tests small interface widgets one at a time: a percentage bar with and without its slider and
 * text, and the scale effect that emphasises a text. Each test sets the fields, lets the engine
 * run and reads the result back from the widget.
 */
#include <ostream>

#include "Economy/EconomyFixture.h"
#include "Economy/Widgets/SliderPercentageBar.h"
#include "Economy/Widgets/TextEmphasizeEffect.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/UI/Slider.h"

namespace Testing {
namespace {

struct BarCase {
    float percentage;
    float maxPercentage;
    const char* text;
};

void PrintTo(const BarCase& c, std::ostream* out) {
    *out << c.percentage << " of max " << c.maxPercentage << " shows " << c.text;
}

// Needs only an engine, so it skips the economy scene.
class SliderPercentageBarTest : public ::testing::TestWithParam<BarCase> {
protected:
    TestEngine engine;
};

TEST_P(SliderPercentageBarTest, ShowsThePercentageOfItsMaximum) {
    Engine::GameObject* object = Engine::GameObject::Create("Bar");
    auto* bar = object->AddComponent<Ondara::SliderPercentageBar>();
    auto* slider = Engine::GameObject::Create("Slider", object->transform())->AddComponent<Engine::Slider>();
    // Differs from the maximum in each case, so the check below proves that the bar changed it.
    slider->SetMaxValue(1000);
    bar->mySlider = slider;
    bar->sliderText = Ondara::UiWrite::CreateText("Text", object->transform());
    bar->percentage = GetParam().percentage;
    bar->maxPercentage = GetParam().maxPercentage;
    engine.Step();
    EXPECT_EQ(Ondara::UiWrite::GetText(bar->sliderText), GetParam().text);
    if (GetParam().maxPercentage > 0) {
        EXPECT_EQ(slider->maxValue(), GetParam().maxPercentage);
    }
}

// Without a positive maximum the percentage is shown as it is, rounded: 42.6 gives 43%. Otherwise
// it is a share of the maximum, held between 0 and 100: 25 / 50 gives 50%, 80 / 50 would be 160%
// and -5 / 50 would be -10%.
INSTANTIATE_TEST_SUITE_P(Values, SliderPercentageBarTest,
                         ::testing::Values(BarCase{42.6f, -1, "43%"}, BarCase{25, 50, "50%"}, BarCase{80, 50, "100%"},
                                           BarCase{-5, 50, "0%"}));

TEST(SliderPercentageBarWithoutWidgetsTest, ToleratesMissingSliderAndText) {
    TestEngine engine;
    auto* bar = Engine::GameObject::Create("Bar")->AddComponent<Ondara::SliderPercentageBar>();
    bar->percentage = 10;
    engine.Step();
    EXPECT_EQ(bar->ShownPercentage(), 10);
}

class WidgetsTest : public EconomyTest {};

TEST_F(WidgetsTest, AnEmphasisRestartsFromTheRestingScale) {
    BuildAndStart();
    auto* effect = Engine::GameObject::Create("Income")->AddComponent<Ondara::TextEmphasizeEffect>();
    effect->Emphasize();
    engine.StepFrames(5);
    EXPECT_NE(effect->transform()->localScale(), Engine::Vector3::one());
    // Starting again in mid-animation returns to the resting scale at once; otherwise repeated
    // calls could build on an enlarged scale.
    effect->Emphasize();
    EXPECT_EQ(effect->transform()->localScale(), Engine::Vector3::one());
    engine.RunFor(0.5);
    EXPECT_EQ(effect->transform()->localScale(), Engine::Vector3::one());
}

}  // namespace
}  // namespace Testing
