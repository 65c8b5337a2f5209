/*
 * Brings astronauts into the game in two ways. ChickenCreator takes one from the rocket, picks its
 * model by chance, places it at the start of the path and lets EditAstronaut dress it.
 * AstronautCloneInTheHouse raises a colony's population directly, with no figure to see. Each has
 * its own timer, timer2 for deploying and cloneTimer for cloning. ChickenCreator relies on its
 * caller, ServeCreationRequests, to have checked the room, the rocket's load and that it is at
 * rest.
 */
#include "Economy/Wallet/AnimalCreator.h"

#include <cmath>
#include <optional>

#include "Economy/Colonies/GameColoniesManager.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Views/DecorativeWalkersView.h"
#include "Economy/Views/RocketMultiplierView.h"
#include "Economy/Views/SpecialEventsView.h"
#include "Foundation/Views/TutorialView.h"
#include "Economy/Views/WalkerView.h"
#include "Economy/Wallet/ResearchFactors.h"
#include "Economy/Widgets/TextEmphasizeEffect.h"
#include "Engine/Render/PartMaterial.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Foundation/Analytics/AnalyticsManager.h"

namespace Ondara {

namespace {

using Analytics::AnalyticsManager;
using ResearchFactors::Basic;
using ResearchFactors::Epic;

constexpr float BASE_CREATION_RATE = 1.1111112f;  // astronauts per second without research
// Stands in for an infinite interval when research or houseNum is 0, so that cloneFrequency stays
// a finite number.
constexpr float STOPPED_CLONING_SECONDS = 10000;
constexpr int GEM_ALWAYS = 1000;
// Below the lowest draw of 0. A chance of 0 would not do, because EditAstronaut accepts a draw
// equal to the chance.
constexpr int GEM_NEVER = -1;
// The position of the item holder among the figure's children; a model with another order would
// have the wrong child's items switched.
constexpr int ITEM_HOLDER_INDEX = 6;
constexpr float GEM_CARRIER_SCALE = 0.13f;

// The first active event that brings its own astronaut, if any.
std::optional<SpecialEventsView::EventAstronaut> CustomAstronautEvent() {
    const SpecialEventsView* events = SpecialEventsView::Instance;
    return events != nullptr ? events->ActiveEventAstronaut() : std::nullopt;
}

}  // namespace

// AnimalCreator's astronauts: deploying them from the rocket, dressing them,
// cloning them in the colonies and the rocket multiplier.

void AnimalCreator::StartAstronauts() {
    // Sets the load instead of adding to it, so astronauts left aboard do not pile up: a capacity
    // of 100 and a bonus of 20 give 120.
    astronautInRocket = rocketCapacity + (Basic() != nullptr ? Basic()->eIncreaseSpaceRocketCapacityByValue : 0);
}

void AnimalCreator::ChickenCreator() {
    // A walker made in the run's first second hides itself for good, and the
    // astronaut would be gone from the rocket: keep it aboard that second.
    if (Engine::Time::time() < 1) return;
    // Without research the interval is 1 / 1.1111112, about 0.9 seconds; a bonus of 1 shortens it
    // to about 0.47.
    const float creationRate = static_cast<float>(Epic() != nullptr ? Epic()->aAstroCreationSpeedByValueAsPerSec : 0) + BASE_CREATION_RATE;
    if (!(timer2 > 1.0f / creationRate)) return;
    timer2 = 0;

    Engine::Vector3 position = !waypoints.empty() && waypoints.front() ? waypoints.front()->position() : Engine::Vector3::zero();
    // A small scatter, so astronauts sent out in a row do not all start from the same point.
    position.x += Engine::Random::Range(-0.2f, 0.2f);
    position.z += Engine::Random::Range(-0.2f, 0.2f);

    const std::optional<SpecialEventsView::EventAstronaut> event = CustomAstronautEvent();
    const bool tutorialFinished = TutorialView::TutorialFinished();
    Engine::Ref<Engine::GameObject> model = animalPref;
    bool bullet = false;
    float gemChance = overrideItemSpawnChance ? GEM_NEVER : gemAppearsOnAstronautsMultiplier * static_cast<float>(specialItemSpawnChance);
    bool eventAstronaut = false;
    if (event.has_value()) {
        const int draw = Engine::Random::Range(0, 100);
        // A chance of 30 beats the draws 0 to 29, which makes 30 percent. Until the tutorial is
        // finished, ordinary astronauts come instead.
        eventAstronaut = event->customAstronautSpawnChance > static_cast<float>(draw) && tutorialFinished;
    }
    if (eventAstronaut) {
        model = event->customAstronautModel;
    } else if (!bulletAstronautExist && tutorialFinished && createBulletAstronauts) {
        const int draw = Engine::Random::Range(0, 5000);
        // The default of 3 beats the draws 0, 1 and 2 out of 5000. bulletAstronautExist, set
        // below, prevents another while it stays true.
        if (bulletAstronautSpawnChance > draw) {
            model = bulletAstroModel;
            bullet = true;
            AnalyticsManager::BulletAstronautSpawnEvent.Fire(true, true);
            bulletAstronautExist = true;
        }
    }
    if (event.has_value()) gemChance = GEM_NEVER;  // no gem carriers while an event brings its own astronauts
    if (!model) return;

    Engine::GameObject* astronaut = Engine::Instantiate(model.Get());
    astronaut->transform()->SetPosition(position);
    astronaut->transform()->SetRotation(Engine::Quaternion::identity());
    astronaut->SetActive(true);
    WalkerView* walker = astronaut->GetComponent<WalkerView>();
    if (walker != nullptr) walker->wpIndex = 0;
    // The draws 0 to 20 pass, 21 in 1000.
    if (Engine::Random::Range(0, 1000) <= 20 && DecorativeWalkersView::Instance != nullptr) {
        DecorativeWalkersView::Instance->CreateRocketToCave();
    }
    if (bullet) {
        // A bullet astronaut is always made a gem carrier, even while an event has set gemChance
        // to never.
        EditAstronaut(astronaut, GEM_ALWAYS, {}, {}, {}, {}, 0);
        if (walker != nullptr) {
            walker->isBulletAstronaut = true;
            walker->astroSitu = 4;
            walker->idle = true;
            // Sends it along its own waypoints instead of the shared start of the colony paths.
            walker->UpdateWaypoints(bulletAstronautWaypoints);
        }
    } else {
        EditAstronaut(astronaut, gemChance, {}, {}, {}, {}, 0);
    }
    astronaut->transform()->SetLocalEulerAngles({0, 90, 0});
    astronaut->transform()->SetParent(astronautParent.Get(), true);
    // Charged last, so the early returns above cost the rocket nobody.
    astronautInRocket -= 1;
    if (shouldEmphasizeAstronauts && astronautCountEmphasizer) astronautCountEmphasizer->Emphasize();
}

// Expects the figure as the astronaut's first child and the body parts, found by name, directly
// below it. It does two separate jobs: it makes the astronaut a gem carrier by chance, and then
// sets the materials of the parts.
void AnimalCreator::EditAstronaut(Engine::GameObject* astronaut, float itemSpawnChance, const std::string& bodyMaterial,
                                  const std::string& armLegMaterial, const std::string& backpackMaterial,
                                  const std::string& headMaterial, int specialItemIndex) {
    if (astronaut == nullptr) return;
    Engine::Transform* figure = astronaut->transform()->GetChild(0);
    const int draw = Engine::Random::Range(0, 1000);
    // The chance is compared with a draw from 0 to 999 and equality counts, so a chance of 1 is
    // met by 0 and 1, or 2 in 1000.
    if (itemSpawnChance >= static_cast<float>(draw)) {
        if (Engine::Transform* items = figure != nullptr ? figure->GetChild(ITEM_HOLDER_INDEX) : nullptr) {
            for (Engine::Transform* item : items->GetChildren()) {
                // Shows the chosen item and hides its siblings, so a carrier never holds two.
                item->gameObject()->SetActive(item->GetSiblingIndex() == specialItemIndex);
            }
        }
        astronaut->SetName(GEM_CARRIER_NAME);
        astronaut->transform()->SetLocalScale(Engine::Vector3::one() * GEM_CARRIER_SCALE);
    }
    // The name and scale of a gem carrier are already set by now; without a figure there is just
    // nothing to dress.
    if (figure == nullptr) return;
    for (Engine::Transform* part : figure->GetChildren()) {
        const std::string& name = part->gameObject()->name();
        std::string* remembered = nullptr;
        const std::string* given = nullptr;
        if (name == "head") {
            remembered = &headMat;
            given = &headMaterial;
        } else if (name == "backpack") {
            remembered = &BackPackHatMat;
            given = &backpackMaterial;
        } else if (name == "body") {
            remembered = &bodyMat;
            given = &bodyMaterial;
        } else if (name == "arm1" || name == "arm2" || name == "leg1" || name == "leg2") {
            // Arms and legs share one remembered look, fixed by the first limb that has a material
            // component.
            remembered = &armLegsmat;
            given = &armLegMaterial;
        } else {
            continue;
        }
        auto* look = part->gameObject()->GetComponent<Engine::PartMaterial>();
        if (look == nullptr) continue;
        // The first astronaut dressed fixes the ordinary looks.
        if (remembered->empty()) *remembered = look->material;
        // Must come after the look is remembered, or the given material would be kept as the
        // ordinary one.
        if (!given->empty()) look->material = *given;
    }
}

void AnimalCreator::AstronautCloneInTheHouse() {
    const float f = static_cast<float>(Basic() != nullptr ? Basic()->fEachMiningSiteAddsAstronautByValue : 0);
    const float c = static_cast<float>(Epic() != nullptr ? Epic()->cAstroRefreshByRate : 1);
    // Seconds between clones: 60 / 2 per site / 3 houses, with the other factors at 1, gives 10.
    // Zero research or houses makes the quotient infinite, which the next line replaces.
    const float frequency = 60.0f / f / static_cast<float>(houseNum) / c / cloningRateMultiplier;
    cloneFrequency = std::isfinite(frequency) ? frequency : STOPPED_CLONING_SECONDS;
    cloneTimer += Engine::Time::deltaTime();
    if (!(cloneTimer > cloneFrequency)) return;
    // Reset before the check for room, so a clone that finds no place is dropped and the wait
    // starts anew.
    cloneTimer = 0;
    if (!CanIClone()) return;
    GameColoniesManager* colonies = GameColoniesManager::Instance;
    if (colonies == nullptr) return;
    const auto built = colonies->GetColonyHouses();
    GameColoniesManager::ColoniesInGameModel* picked = nullptr;
    // Draws until a colony with room comes up, which gives all such colonies the same chance.
    // CanIClone must have passed: it proves that the list is not empty and that at least one
    // colony has room, without which the loop would not end.
    do {
        picked = built[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(built.size())))];
    } while (!(picked->colonySpec->colonyCapacity > picked->colonyPopulation + picked->colonyOnTheWayPopulation));
    picked->colonyPopulation += 1;
}

// Raises the rocket multiplier by one step and cuts it at the cap: 1.95 plus a step of 0.1 with a
// cap of 2 gives 2.
void AnimalCreator::AstroMuliplierPlus() {
    const double step = (Basic() != nullptr ? Basic()->cRocketFlowBonusByRate : 1) +
                        (Epic() != nullptr ? Epic()->sRocketMultiplierBonusForLaunch : 0) +
                        (Epic() != nullptr ? Epic()->jRocketLauchBonus : 0);
    astroMultiplier = astroMultiplier + step;
    const double cap = (astroMultiplierMax + (Basic() != nullptr ? Basic()->oMaxRocketFlowBonus : 0)) +
                       (Epic() != nullptr ? Epic()->rIncreaseMaxRocketBonusByRate : 0);
    if (astroMultiplier > cap) astroMultiplier = cap;
    if (astroMultiplier > 1 && RocketMultiplierView::Instance != nullptr) {
        // Starts the countdown from its full length again, also when the multiplier was already at
        // the cap.
        RocketMultiplierView::Instance->Timer = RocketMultiplierView::Instance->MaxTime;
    }
}

}  // namespace Ondara
