/*
 * Holds the logic of the rating panel: it remembers whether the player may still be asked, tracks
 * the chosen stars and carries out the three answers. The panel can also appear during a planet
 * change, and then an answer has to continue that change as well; the public handlers test for
 * this and pass on to their NextLevel versions. Rating and refusing are stored as final, while
 * "later" only closes the scenes. A good rating also starts the store's review flow, which runs on
 * its own after the panel has closed.
 */
#include "Interface/RateUs/RateUsScp.h"

#include <exception>

#include "Economy/Planets/StoryManager.h"
#include "Economy/Prestige/PrestigeManager.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/DateText.h"
#include "Engine/Time/Clock.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Settings/SupportLinks.h"
#include "Services/Review/LocalStoreReviewService.h"

namespace Ondara {

namespace {

using Storage::LocalData;

// Kept as a runtime extension and not in the component, so the chosen service is shared by later
// panels too.
struct ReviewSlot {
    std::shared_ptr<Services::StoreReviewService> service;
};

constexpr int GOOD_RATING_STAR = 2;  // above it: four or five stars

}  // namespace

void RateUsScp::UseReviewService(std::shared_ptr<Services::StoreReviewService> service) {
    Engine::Runtime::Require().GetExtension<ReviewSlot>().service = std::move(service);
}

std::shared_ptr<Services::StoreReviewService> RateUsScp::ReviewService() {
    ReviewSlot& slot = Engine::Runtime::Require().GetExtension<ReviewSlot>();
    // Created at first use, unless UseReviewService has set another service before.
    if (!slot.service) slot.service = std::make_shared<Services::LocalStoreReviewService>(SupportLinks::STORE_PAGE_URL);
    return slot.service;
}

void RateUsScp::Start() {
    Storage::LocalDatabase* store = Storage::LocalDatabase::Instance;
    if (store == nullptr) return;
    // The stored flag is reversed: 0 means the panel may still be shown, and Decided writes 1.
    displayable = store->GetInt(LocalData::RateUsDisplayable) == 0;
    if (!displayable) return;
    const std::string saved = store->GetString(LocalData::RateUsSavedTime);
    // The key store is outside input: a text that is no date counts as none.
    if (!saved.empty() && Engine::Text::TryParseBinaryDate(saved, savedTime)) return;
    if (!saved.empty()) Engine::Log::Warning("[RateUsScp] The stored first time is no date; it starts again now.");
    // The first start is stored once and read back at later starts, so savedTime stays the time of
    // the first one.
    savedTime = Engine::Clock::UtcNow();
    store->Set(LocalData::RateUsSavedTime, Engine::Text::FormatBinaryDate(savedTime));
}

void RateUsScp::ClickStar(int starId) {
    for (std::size_t i = 0; i < rateButtons.size(); ++i) {
        if (Engine::Image* star = rateButtons[i].Get()) {
            // A tap on star 3 lights stars 0 to 3 and turns star 4 off, so a lower choice also
            // clears a higher one.
            star->sprite = static_cast<int>(i) <= starId ? activeButtonSprite : disabledButtonSprite;
        }
    }
    // Indices count from 0: star 2 is a rating of three and does not pass, star 3 is a rating of
    // four and does.
    canRate = starId > GOOD_RATING_STAR;
}

// True when the story's changeIndex is 2 and there has been no prestige; a missing PrestigeManager
// counts as none, a missing StoryManager gives false.
bool RateUsScp::ShownByPlanetPass() {
    const StoryManager* story = StoryManager::Instance;
    const PrestigeManager* prestige = PrestigeManager::Instance;
    return story != nullptr && story->changeIndex == 2 && (prestige == nullptr || prestige->prestigeStable == 0);
}

// Makes the answer final in memory and in the store, then closes the scenes. Without a store it
// holds only for this component.
void RateUsScp::Decided() {
    displayable = false;
    if (Storage::LocalDatabase* store = Storage::LocalDatabase::Instance) store->Set(LocalData::RateUsDisplayable, 1);
    ManagerCalls::CloseAllScenes();
}

void RateUsScp::ContinuePlanetChange() {
    if (StoryManager* story = StoryManager::Instance) story->ChangeTheMap(true);
}

void RateUsScp::RateUS() {
    if (ShownByPlanetPass()) {
        RateUSNextLevel();
        return;
    }
    // A low rating is final too, but starts no review flow.
    Decided();
    if (canRate) ReviewFlow().Forget();
}

void RateUsScp::RateUSNextLevel() {
    Decided();
    ContinuePlanetChange();
    if (canRate) ReviewFlow().Forget();
}

void RateUsScp::RemindMeLater() {
    if (ShownByPlanetPass()) {
        RemindMeLaterNextLevel();
        return;
    }
    // Nothing is stored here, so the panel may be shown again.
    ManagerCalls::CloseAllScenes();
}

void RateUsScp::RemindMeLaterNextLevel() {
    ManagerCalls::CloseAllScenes();
    ContinuePlanetChange();
}

void RateUsScp::NeverShow() {
    // The one panel serves the planet pass too, whose change waits on it.
    if (ShownByPlanetPass()) {
        NeverShowNextLevel();
        return;
    }
    Decided();
}

void RateUsScp::NeverShowNextLevel() {
    Decided();
    StoryManager* story = StoryManager::Instance;
    // The map changes only if the story still waits for this answer; the flag is cleared before
    // the change starts.
    if (story == nullptr || !story->waitingForRateUs) return;
    story->waitingForRateUs = false;
    ContinuePlanetChange();
}

// The flow outlives the panel (the planet change reloads the scene), so after
// each wait it touches the panel only while the panel still stands.
Engine::Task<void> RateUsScp::ReviewFlow() {
    const Engine::CancellationToken alive = GetCancellationTokenOnDestroy();
    // The local shared pointer keeps the service alive across the waits, even if the panel or the
    // slot lets go of it.
    std::shared_ptr<Services::StoreReviewService> review = ReviewService();
    _reviewManager = review;
    try {
        auto requested = review->RequestReviewFlowAsync();
        const Services::ReviewFlowRequest answer = co_await requested;
        if (!answer.info) co_return;  // the store said no; nothing to tell the player
        if (!alive.IsCancellationRequested()) _playReviewInfo = answer.info;
        // Uses the local answer and not the member, which is not set when the panel is already
        // gone.
        auto launched = review->LaunchReviewFlowAsync(*answer.info);
        co_await launched;
    } catch (const std::exception& failure) {
        // A failure ends here with a log entry, since the callers forget the task and nobody waits
        // for its result.
        Engine::Log::Info(std::string("[RateUsScp] The review flow ended: ") + failure.what());
    }
    if (!alive.IsCancellationRequested()) _playReviewInfo.reset();
}

}  // namespace Ondara
