#include "Engine/UI/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UISystem.h"
#include "UITestScene.h"

namespace {

using Engine::Button;
using Engine::EventSystem;
using Engine::Image;
using Engine::Vector2;

// Counts the clicks of every button it is asked to watch, by name.
struct ClickLog {
    std::vector<std::string> clicks;
    Button* Watch(Image* image) {
        auto* button = image->gameObject()->AddComponent<Button>();
        const std::string name = image->gameObject()->name();
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
};

// A click handler beside a button, as a refusal sound would be.
class ClickProbe : public Engine::Behaviour, public Engine::PointerClickHandler {
public:
    explicit ClickProbe(int* count) : count(count) {}
    void OnPointerClick(Engine::PointerEventData&) override { ++*count; }

private:
    int* count;
};

// Two overlapping buttons: "back" drawn first, "front" over its right half.
struct Overlap : Testing::UITestScene {
    Overlap() {
        back = Box("back", {400, 1000}, {400, 400});
        front = Box("front", {600, 1000}, {400, 400});
        log.Watch(back);
        log.Watch(front);
    }
    const Vector2 overlap{550, 1000};
    const Vector2 backOnly{250, 1000};
    Image* back;
    Image* front;
    ClickLog log;
};

TEST(EventSystemTest, TheTopmostTargetTakesTheTap) {
    Overlap scene;
    scene.Tap(scene.overlap);
    scene.Tap(scene.backOnly);
    EXPECT_EQ(scene.log.clicks, (std::vector<std::string>{"front", "back"}));
}

TEST(EventSystemTest, SkippedTargetsLetTheTapThroughToTheOneBelow) {
    struct Case {
        const char* name;
        void (*hide)(Image& front);
    };
    const Case cases[] = {
        {"inactive object", [](Image& f) { f.gameObject()->SetActive(false); }},
        {"disabled graphic", [](Image& f) { f.SetEnabled(false); }},
        {"not a raycast target", [](Image& f) { f.raycastTarget = false; }},
        {"group letting taps through",
         [](Image& f) { f.gameObject()->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Overlap scene;
        c.hide(*scene.front);
        scene.Tap(scene.overlap);
        EXPECT_EQ(scene.log.clicks, (std::vector<std::string>{"back"}));
    }
}

TEST(EventSystemTest, CanvasSortingOrderComesBeforeHierarchyOrder) {
    Overlap scene;
    // A later canvas, but sorted below the first one.
    auto* lowerObject = Engine::GameObject::Create("Lower canvas");
    auto* lower = lowerObject->AddComponent<Engine::Canvas>();
    lower->SetScaleFactor(0.5f);
    lower->sortingOrder = -1;
    Image* under = scene.Box("under", {0, 0}, {2000, 2000}, lowerObject->GetComponent<Engine::RectTransform>());
    scene.log.Watch(under);
    scene.Tap(scene.overlap);
    lower->sortingOrder = 1;
    scene.Tap(scene.overlap);
    EXPECT_EQ(scene.log.clicks, (std::vector<std::string>{"front", "under"}));
}

TEST(EventSystemTest, ADisabledButtonTapIsRefusedButObservable) {
    Testing::UITestScene scene;
    Image* image = scene.Box("buy", {540, 960}, {300, 120});
    ClickLog log;
    Button* button = log.Watch(image);
    int downs = 0, ups = 0, refused = 0;
    button->onPointerDown.AddListener([&] { ++downs; });
    button->onPointerUp.AddListener([&] { ++ups; });
    image->gameObject()->AddComponent<ClickProbe>(&refused);

    button->SetInteractable(false);
    scene.Tap({540, 960});
    EXPECT_TRUE(log.clicks.empty());
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(button->currentSelectionState(), Engine::Selectable::SelectionState::DISABLED);

    // A canvas group that forbids interaction refuses the same way.
    button->SetInteractable(true);
    auto* group = image->gameObject()->AddComponent<Engine::CanvasGroup>();
    group->interactable = false;
    scene.Tap({540, 960});
    EXPECT_TRUE(log.clicks.empty());
    group->interactable = true;
    scene.Tap({540, 960});
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"buy"}));
    EXPECT_EQ(refused, 3);
}

TEST(EventSystemTest, ATapTakenByTheUIIsKnownToTheWorld) {
    Testing::UITestScene scene;
    // A plain backdrop with no handler still takes the tap from the world.
    scene.Box("backdrop", {540, 1500}, {1080, 400});
    auto overUIAfterPressAt = [&](Vector2 point) {
        scene.Press(point);
        const bool over = EventSystem::IsPointerOverUI();
        scene.Release(point);
        return over;
    };
    EXPECT_TRUE(overUIAfterPressAt({540, 1500}));
    EXPECT_FALSE(overUIAfterPressAt({540, 500}));
    EXPECT_TRUE(Engine::Input::GetMouseButtonUp(0));

    // Touches: each finger by its id, and the first finger drives the primary pointer.
    const Vector2 ui = Testing::UITestScene::ToScreen({540, 1500});
    const Vector2 world = Testing::UITestScene::ToScreen({540, 500});
    Engine::Input::SimulateTouch(0, Engine::TouchPhase::BEGAN, world.x, world.y);
    Engine::Input::SimulateTouch(1, Engine::TouchPhase::BEGAN, ui.x, ui.y);
    scene.engine.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
}

// Each raycast walks the whole UI: only pointers that moved or are down get one
// at the start of the frame; a mouse at rest is looked up when asked, once.
TEST(EventSystemTest, WalksTheUIOnlyForPointersThatMovedOrAreDown) {
    Testing::UITestScene scene;
    Engine::NullRenderer nothing;  // no draw walks either
    scene.engine.runtime().SetRenderer(&nothing);
    Image* box = scene.Box("box", {540, 1500}, {400, 400});
    const Engine::UISystem& ui = Engine::UISystem::Of(scene.engine.runtime());
    scene.engine.StepFrames(3);
    const std::size_t idle = ui.walkCount();
    scene.engine.StepFrames(3);
    EXPECT_EQ(ui.walkCount(), idle) << "no pointer, no walk";

    scene.Drag({540, 1500});  // a mouse moving over the box
    EXPECT_EQ(ui.walkCount(), idle + 1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    EXPECT_EQ(ui.walkCount(), idle + 1);

    scene.engine.Step();  // at rest
    EXPECT_EQ(ui.walkCount(), idle + 1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    EXPECT_EQ(ui.walkCount(), idle + 2) << "looked up once in the frame";

    box->gameObject()->SetActive(false);  // the UI changes under the resting mouse
    scene.engine.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI());

    box->gameObject()->SetActive(true);
    scene.Press({540, 1500});
    const std::size_t pressed = ui.walkCount();
    scene.engine.StepFrames(2);  // held still
    EXPECT_EQ(ui.walkCount(), pressed + 2);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    scene.engine.runtime().SetRenderer(nullptr);
}

TEST(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameTarget) {
    Overlap scene;
    scene.Press(scene.backOnly);
    scene.Release({900, 1000});  // on "front" only
    EXPECT_TRUE(scene.log.clicks.empty());

    // A child graphic without handlers passes the tap to its button.
    scene.Box("icon", {-150, 0}, {50, 50}, scene.back->rectTransform());
    scene.Tap({250, 1000});
    EXPECT_EQ(scene.log.clicks, (std::vector<std::string>{"back"}));
}

TEST(EventSystemTest, AMaskKeepsTapsOutsideItFromItsChildren) {
    Testing::UITestScene scene;
    Image* window = scene.Box("window", {540, 960}, {400, 400});
    window->gameObject()->AddComponent<Engine::Mask>();
    ClickLog log;
    log.Watch(scene.Box("row", {0, 300}, {400, 400}, window->rectTransform()));  // its lower half is inside
    scene.Tap({540, 1300});
    EXPECT_TRUE(log.clicks.empty());
    scene.Tap({540, 1100});
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"row"}));
}

TEST(EventSystemTest, ADragTakenByAScrollViewEndsTheButtonPress) {
    Testing::UITestScene scene;
    Image* view = scene.Box("view", {540, 960}, {600, 600});
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = Engine::ScrollRect::MovementType::UNRESTRICTED;
    Engine::RectTransform* content = scene.Rect("content", {600, 2000}, view->rectTransform());
    scroll->content = content;
    ClickLog log;
    Button* row = log.Watch(scene.Box("row", {0, 0}, {600, 200}, content));
    int ups = 0;
    row->onPointerUp.AddListener([&] { ++ups; });

    scene.Press({540, 960});
    EXPECT_TRUE(row->isPointerDown());
    scene.Drag({540, 1000});  // 20 pixels: a drag
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(row->isPointerDown());
    scene.Drag({540, 1100});
    // The content follows the finger from where the drag began.
    EXPECT_NEAR(content->anchoredPosition().y, 100, 1e-3f);
    scene.Release({540, 1100});
    EXPECT_TRUE(log.clicks.empty());
    EXPECT_EQ(ups, 1);
    // Released while moving: it glides on and comes to rest.
    EXPECT_GT(content->anchoredPosition().y, 100);
    scene.engine.RunFor(5);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

}  // namespace
