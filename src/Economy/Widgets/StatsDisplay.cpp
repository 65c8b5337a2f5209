/*
 * Works out each frame whether some research is affordable, then repaints the status rows. The
 * order matters: the upgrades row reads the flag that the check has just written. Rows are matched
 * by their iD, so their order in the list is free and an unknown iD is left untouched. The two
 * load percentages are only read here, and they also decide whether the upgrades row may stand
 * out.
 */
#include "Economy/Widgets/StatsDisplay.h"

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Research/ResearchUtils.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Panels/GameSceneManager.h"

namespace Ondara {

namespace {

void Paint(const std::vector<Engine::Ref<Engine::Image>>& images, Engine::Color color) {
    for (const auto& image : images) {
        if (Engine::Image* i = image.Get()) i->color = color;
    }
}

void Paint(const Engine::Ref<Engine::UIText>& text, Engine::Color color) {
    if (Engine::UIText* t = text.Get()) t->color = color;
}

void SetText(const Engine::Ref<Engine::UIText>& text, std::string value) {
    if (Engine::UIText* t = text.Get()) t->text = std::move(value);
}

void Open(const char* panel) {
    GameSceneManager* navigator = GameSceneManager::Instance;
    if (navigator != nullptr) navigator->OpenScene(navigator->GetScene(panel), true);
}

}  // namespace

void StatsDisplay::Update() {
    CheckUpgradeStatus();
    ChangeVisuals();
}

void StatsDisplay::CheckUpgradeStatus() {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    // Without a wallet both balances count as 0, so nothing with a positive price is available.
    const double money = wallet != nullptr ? wallet->moneyNum : 0;
    const double gems = wallet != nullptr ? wallet->diamondNum : 0;
    bool available = false;
    if (const ResearchManager* basic = researchManager.Get()) {
        for (const auto& tier : basic->tierList) {
            for (const auto& item : tier.tierSpec) {
                // Empty slots and finished research are passed over before the price is asked for.
                if (item == nullptr || item->currentResearchNum >= item->maxResearchNum) continue;
                // A price equal to the balance is enough. The flag is only ever raised during the
                // scan, so a later item that is too dear can't undo an earlier hit.
                if (Research::ResearchUtils::BasicStepCost(*item, 0) <= money) available = true;
            }
        }
    }
    if (const EpicResearchManager* epic = epicResearchManager.Get()) {
        for (const auto& tier : epic->tierList) {
            for (const auto& item : tier.tierSpec) {
                if (item == nullptr || item->currentResearchNum >= item->maxResearchNum) continue;
                if (Research::ResearchUtils::EpicStepCost(*item, 0) <= gems) available = true;
            }
        }
    }
    percentageUpgrades = available;
}

// A highlighted row has bright backgrounds, so its title turns dark to stay readable; otherwise
// both texts are white.
void StatsDisplay::Highlight(const ChangeableVisuals& row, bool on) const {
    Paint(row.backgroundImages, on ? fullColor : emptyColor);
    Paint(row.darkBackgroundImages, on ? fullDarkColor : emptyDarkColor);
    Paint(row.titleText, on ? fullDarkColor : Engine::Color::white());
    Paint(row.utilizationText, on ? fullColor : Engine::Color::white());
}

void StatsDisplay::ShowLoad(const ChangeableVisuals& row, int percentage) const {
    // The limit itself is not full: 90 leaves the row plain, 91 highlights it.
    const bool full = percentage > HIGHLIGHT_ABOVE;
    Highlight(row, full);
    // Only the alpha changes, which hides or shows the button and keeps its tint.
    if (Engine::Image* button = row.infoButtonDefault.Get()) button->color.a = full ? 1.0f : 0.0f;
    SetText(row.utilizationText,
            Engine::Text::Concat({LocalizationFacade::GetText(UTILIZATION_KEY), "\n", std::to_string(percentage), "%"}));
}

void StatsDisplay::ChangeVisuals() {
    for (const ChangeableVisuals& row : visualsList) {
        switch (row.iD) {
            case COLONIES: ShowLoad(row, percentageColony); break;
            case SHIPPING: ShowLoad(row, percentageShipping); break;
            case UPGRADES: {
                if (!percentageUpgrades) break;
                // One load above the limit is enough to hold the upgrades row back. With colonies
                // at 95 and shipping at 40, the row gets the plain colors and a white button, but
                // its text still announces the upgrades.
                const bool heldBack = percentageColony > HIGHLIGHT_ABOVE || percentageShipping > HIGHLIGHT_ABOVE;
                Highlight(row, !heldBack);
                if (Engine::Image* button = row.infoButtonDefault.Get()) button->color = heldBack ? Engine::Color::white() : fullColor;
                SetText(row.utilizationText, LocalizationFacade::GetText(UPGRADES_KEY));
                break;
            }
            default: break;
        }
    }
}

void StatsDisplay::OpenColony() { Open("colonies"); }
void StatsDisplay::OpenShipping() { Open("shipping"); }
void StatsDisplay::OpenResearch() { Open("research"); }

}  // namespace Ondara
