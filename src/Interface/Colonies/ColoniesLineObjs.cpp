/*
 * Writes the capacity text of one colony line, scaled by research, and points a copied line at its
 * own widgets.
 */
#include "Interface/Colonies/ColoniesLineObjs.h"

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Widgets/UiWrite.h"
#include "Engine/Core/CloneMap.h"
#include "Foundation/Localization/LocalizationFacade.h"

namespace Ondara {

void ColoniesLineObjs::UpdateTheLine() {
    // Looked up once and then kept; a value below 1 counts as not loaded yet and is tried again on
    // the next call.
    if (backUpCapacity < 1) {
        const GameColoniesManager* colonies = GameColoniesManager::Instance;
        const int index = LineNum() - 1;
        if (colonies != nullptr && index >= 0 && index < static_cast<int>(colonies->coloniesList.size())) {
            backUpCapacity = colonies->coloniesList[static_cast<std::size_t>(index)]->colonyCapacityBackUp;
        }
    }
    // Without research the factor is 1; a base of 200 at a rate of 1.5 shows 300.
    const double factor = ResearchManager::Instance != nullptr ? ResearchManager::Instance->hIncreaseAllMiningSitesCapacityByRate : 1;
    UiWrite::SetText(colonyCapacity, "<color=#666666>" + LocalizationFacade::GetText("colony_space") + "</color> " +
                                         MoneyString::Instance().MoneyJustString(backUpCapacity * factor, 2));
}

void ColoniesLineObjs::OnCloned(const Engine::CloneMap& map) {
    // A widget reference missing here could leave the copy writing to the template's widget, so
    // new ones must be added too.
    colonyImage = map.Map(colonyImage);
    colonyName = map.Map(colonyName);
    colonyCapacity = map.Map(colonyCapacity);
    colonyPrice = map.Map(colonyPrice);
    colonyButton = map.Map(colonyButton);
}

}  // namespace Ondara
