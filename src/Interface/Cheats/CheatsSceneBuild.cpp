/*
 * Builds the cheat interface in code on top of the game's HUD: an invisible button, the access
 * code prompt, the tools group with its panel, and the log console. Each button gets a component
 * that does the work and a listener that reaches it through a Ref, tested on each tap. The prompt,
 * the tools and the console have canvases of their own and end up hidden, so building them changes
 * nothing the player sees. Within the tools the panel is built first, because the button that
 * opens it finds it by name.
 */
#include "Interface/Cheats/CheatsSceneBuild.h"

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/UIFactory.h"
#include "Interface/Cheats/CheatButton.h"
#include "Interface/Cheats/CheatButtons.h"
#include "Interface/Cheats/CheatButtonsSingleton.h"
#include "Interface/Cheats/LogConsole.h"
#include "Interface/Hud/CanvasScaleFactor.h"

namespace Ondara {

namespace {

using namespace Engine::UIFactory;
using Engine::Color;
using Engine::RectTransform;

// The sorting orders rise from tools to prompt to console, with gaps that leave room for another
// canvas in between.
constexpr int TOOLS_SORTING_ORDER = 900;
constexpr int PROMPT_SORTING_ORDER = 910;
constexpr int CONSOLE_SORTING_ORDER = 920;
// The hidden button is placed 182 below this height, at y 778.
constexpr float HUD_TOP = 960;

const Color CARD = Color::FromBytes(24, 28, 52, 240);
const Color BUTTON = Color::FromBytes(70, 80, 130);
const Color HOLD_BUTTON = Color::FromBytes(40, 120, 90);
const Color ACCENT = Color::FromBytes(255, 170, 40);
const Color DARK_TEXT = Color::FromBytes(16, 20, 40);

// Gives each cheat canvas the same scale component, so that positions on different canvases can be
// compared.
RectTransform* Canvas(const std::string& name, int sortingOrder) {
    RectTransform* canvas = MakeCanvas(name, sortingOrder);
    canvas->gameObject()->AddComponent<CanvasScaleFactor>();
    return canvas;
}

// The label box is inset by 24 in width and 16 in height, so a 400 by 96 button has 376 by 80 for
// its text.
Engine::Button* LabelledButton(const std::string& name, RectTransform* parent, float x, float y, float width, float height,
                               const std::string& label, Color color, Color textColor = Color::white()) {
    RectTransform* rect = MakeBox(name, parent, x, y, width, height);
    AddImage(rect, color, 20);
    AddText(MakeBox("Label", rect, 0, 0, width - 24, height - 16), label, 28, textColor);
    return rect->gameObject()->AddComponent<Engine::Button>();
}

// The prompt: the code goes into its input, its OK checks it.
Engine::GameObject* BuildPrompt(CheatButton& hidden) {
    RectTransform* canvas = Canvas("CheatPrompt", PROMPT_SORTING_ORDER);
    AddImage(MakeStretched("Shade", canvas), Color::FromBytes(0, 0, 0, 150));
    RectTransform* card = MakeBox("Card", canvas, 0, 120, 760, 460);
    AddImage(card, CARD, 32);
    AddText(MakeBox("Title", card, 0, 150, 680, 80), "Developer access code", 44, Color::white());

    RectTransform* box = MakeBox("CodeInput", card, 0, 20, 360, 110);
    AddImage(box, Color::FromBytes(240, 240, 250), 18);
    auto* input = box->gameObject()->AddComponent<Engine::InputField>();
    input->textComponent = AddText(MakeBox("Text", box, 0, 0, 320, 90), "", 60, DARK_TEXT);
    input->placeholder = AddText(MakeBox("Placeholder", box, 0, 0, 320, 90), "***", 60, Color::FromBytes(150, 150, 170));
    // As many characters as the placeholder has asterisks.
    input->characterLimit = 3;

    Engine::Ref<CheatButton> target(&hidden);
    LabelledButton("ConfirmButton", card, 0, -140, 300, 100, "OK", ACCENT, DARK_TEXT)->onClick.AddListener([target] {
        if (CheatButton* button = target.Get()) button->OpenCheatPanel();
    });
    // Hidden only once it is complete; the caller hands the returned object to the hidden button
    // as its password panel.
    canvas->gameObject()->SetActive(false);
    return canvas->gameObject();
}

// One button of the panel as data. An empty tap marks a held amount, and only then does heldType
// matter.
struct CheatRow {
    const char* name;
    const char* label;
    std::function<void(CheatButtons&)> tap;  // none: a held amount
    CheatType heldType = CheatType::MONEY;
};

// Between the HUD's top and the console, over the colony.
void BuildPanel(RectTransform* tools) {
    // Boxes are placed by their centres, so the panel reaches from y 640 down to -210. The button
    // that opens it fills -215 to -275, and the console starts at -290; a taller panel would cover
    // them.
    RectTransform* panel = MakeBox("CheatPanel", tools, 0, 215, 900, 850);
    AddImage(panel, CARD, 36);
    AddText(MakeBox("Title", panel, 0, 365, 800, 70), "CHEATS", 50, ACCENT);
    AddText(MakeBox("Hint", panel, 0, 310, 800, 40), "Hold an amount to raise it every frame", 28, Color::FromBytes(190, 195, 220));

    const std::vector<CheatRow> rows = {
        {"MoneyButton", "Money", {}, CheatType::MONEY},
        {"GemButton", "Gems", {}, CheatType::GEM},
        {"SciencePointButton", "Science Points", {}, CheatType::SCIENCE_POINT},
        {"AstronautButton", "Astronauts", {}, CheatType::ASTRONAUT},
        {"ResearchCheatButton", CheatButtons::RESEARCH_CHEAT_ON, [](CheatButtons& b) { b.ResearchCheat(); }},
        {"ToggleTimeScaleButton", "Change Game Speed: 1", [](CheatButtons& b) { b.ToggleTimeScale(); }},
        {"SkipTutorialButton", "Skip Tutorial", [](CheatButtons&) { CheatButtons::SkipTutorial(); }},
        {"SkipPlanetButton", "Skip Planet", [](CheatButtons&) { CheatButtons::SkipPlanet(); }},
        {"HeadlightsButton", "Headlights", [](CheatButtons& b) { b.ToggleHeadlights(); }},
        {"PortalButton", "Portal", [](CheatButtons&) { CheatButtons::TogglePortal(); }},
        {"DeleteSaveButton", "Delete Save", [](CheatButtons&) { CheatButtons::DeleteSave(); }},
        {"CloseButton", "Close", [](CheatButtons& b) { b.CloseCheatPanel(); }},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CheatRow& row = rows[i];
        // Two columns, filled left to right: even rows go left, odd ones right. The integer
        // division i / 2 gives both buttons of a pair the same height, so entries 0 and 1 sit at y
        // 225 and entries 10 and 11 at 225 - 5 * 112 = -335.
        const float x = i % 2 == 0 ? -212.0f : 212.0f;
        const float y = 225.0f - static_cast<float>(i / 2) * 112.0f;
        const bool held = !row.tap;
        Engine::Button* button = LabelledButton(row.name, panel, x, y, 400, 96, row.label, held ? HOLD_BUTTON : BUTTON);
        // Each button has a component of its own, so the held flag, the list of lights and the
        // caption are not shared between buttons.
        auto* cheat = button->gameObject()->AddComponent<CheatButtons>();
        cheat->cheatPanel = panel->gameObject();
        cheat->cheatType = row.heldType;
        Engine::Ref<CheatButtons> target(cheat);
        if (held) {
            // Press and release only set and clear the flag; the raising itself happens in the
            // component's Update.
            button->onPointerDown.AddListener([target] {
                if (CheatButtons* c = target.Get()) c->OnButtonDown();
            });
            button->onPointerUp.AddListener([target] {
                if (CheatButtons* c = target.Get()) c->OnButtonUp();
            });
        } else {
            // The tap function is copied into the listener, since rows is a local that is gone
            // when this function returns.
            button->onClick.AddListener([target, tap = row.tap] {
                if (CheatButtons* c = target.Get()) tap(*c);
            });
        }
    }
    // The panel starts closed inside the tools group, so unlocking the mode first shows just the
    // button that opens it.
    panel->gameObject()->SetActive(false);
}

// The tools group: the button that opens the panel, and the panel. The
// group is a child of its canvas, whose own scale fits the screen.
void BuildTools() {
    RectTransform* canvas = Canvas("CheatTools", TOOLS_SORTING_ORDER);
    RectTransform* tools = MakeStretched("Tools", canvas);
    auto* group = tools->gameObject()->AddComponent<Engine::CanvasGroup>();
    // The singleton sits on the canvas and not on the group, because Show switches the group's
    // object off and this one has to stay active.
    auto* singleton = canvas->gameObject()->AddComponent<CheatButtonsSingleton>();
    // Must be set before Show is called below, which returns at once without a group.
    singleton->canvasGroup = group;
    BuildPanel(tools);

    Engine::Button* open = LabelledButton("OpenCheatPanelButton", tools, -455, -245, 150, 60, "CHEATS", ACCENT, DARK_TEXT);
    auto* opener = open->gameObject()->AddComponent<CheatButtons>();
    // The name must match the one given in BuildPanel; if it is not found, the button has no panel
    // to open.
    if (Engine::Transform* panel = tools->transform()->Find("CheatPanel")) opener->cheatPanel = panel->gameObject();
    Engine::Ref<CheatButtons> target(opener);
    open->onClick.AddListener([target] {
        if (CheatButtons* c = target.Get()) c->OpenCheatPanel();
    });
    // Hidden until the mode unlocks.
    singleton->Show(false);
}

void BuildConsole() {
    // The console component lives on its own object, apart from the canvas, so hiding the canvas
    // does not deactivate it and log lines are still collected.
    auto* console = Engine::GameObject::Create("LogConsole")->AddComponent<LogConsole>();
    RectTransform* canvas = Canvas("LogConsoleCanvas", CONSOLE_SORTING_ORDER);
    // Below the panel, above the deploy bar; taps go through it.
    RectTransform* box = MakeBox("Lines", canvas, 0, -440, 1040, 300);
    AddImage(box, Color::FromBytes(0, 0, 0, 170), 12, false);
    Engine::UIText* text = AddText(MakeBox("Text", box, 0, 0, 1000, 280), "", 22, Color::FromBytes(200, 255, 200));
    text->alignment = Engine::TextAlign::LEFT;
    // A fixed size keeps the rows steady instead of shrinking the text when long lines arrive.
    text->resizeTextForBestFit = false;
    text->raycastTarget = false;
    console->canvas = canvas->gameObject();
    console->text = text;
    canvas->gameObject()->SetActive(false);
}

}  // namespace

// Expects to run once per scene with the HUD canvas already built; without a canvas nothing is
// added. The hidden button goes under TopHud if there is one, else onto the canvas itself.
void AddCheatsToGameScene(RectTransform* hudCanvas) {
    if (hudCanvas == nullptr) return;
    Engine::Transform* top = hudCanvas->transform()->Find("TopHud");
    auto* parent = top != nullptr ? RectTransform::Of(top->gameObject()) : hudCanvas;
    // Over the income line: looks like part of the HUD, takes the taps.
    RectTransform* spot = MakeBox("CheatButton", parent, 0, HUD_TOP - 182, 520, 56);
    // Fully transparent, yet it gives the button an area that can be tapped.
    AddImage(spot, Color::clear());
    auto* hidden = spot->gameObject()->AddComponent<CheatButton>();
    Engine::Ref<CheatButton> target(hidden);
    auto* tapped = spot->gameObject()->AddComponent<Engine::Button>();
    // No colour change on press, so the tap area stays invisible.
    tapped->transition = Engine::Selectable::Transition::NONE;
    tapped->onClick.AddListener([target] {
        if (CheatButton* button = target.Get()) button->OnTap();
    });
    hidden->cheatPasswordPanel = BuildPrompt(*hidden);
    BuildTools();
    BuildConsole();
}

}  // namespace Ondara
