/*
 * Runs the Christmas wheel of fortune: it draws the slices, picks one by weight, turns the wheel
 * to it and pays rewards. Start-up waits for the special events, filters the slices, pays a reward
 * left pending from an earlier scene, and only then checks whether the wheel is still on and
 * builds it. A spin picks its slice before the wheel moves; the turn only shows the result, which
 * goes to the end callback. Slices are identified by their position in the filtered list, so
 * filtering must come before anything that uses an index.
 */
#include "LiveOps/Wheel/WheelOfFortuneManager.h"

#include <climits>
#include <cmath>

#include "Economy/Research/ResearchDataController.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Views/ResearchPanelView.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Platform/Log.h"
#include "Engine/Text/NumberCulture.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Random.h"
#include "Engine/Tween/Tweens.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Sound/GameSoundManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "Interface/Research/ResearchPanelController.h"
#include "LiveOps/Rewards/UfoBank.h"
#include "LiveOps/SpecialEvents/SpecialEventManager.h"
#include "LiveOps/Wheel/WheelMath.h"
#include "LiveOps/Wheel/WheelOfFortunePanelDisplay.h"
#include "LiveOps/Wheel/WheelPictures.h"

namespace Ondara::WheelOfFortune {

namespace {

using Storage::LocalData;
using Storage::LocalDatabase;
using RewardType = WheelSlice::RewardType;
using GemLevel = WheelSlice::GemLevel;

constexpr const char* LOG = "[WheelOfFortuneManager] ";
constexpr const char* TICK_SOUND = "wheeloffortunetick";
// Reaches into the wedge so the icons clear the rim.
constexpr float WHEEL_RADIUS = 250;

void PlaySound(const std::string& name) {
    if (GameSoundManager::Instance != nullptr) GameSoundManager::Instance->PlayTheSound(name, false, 0.05f, 0);
}

void Show(Engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Gem and piggy-bank slices also need a known level, since their amount and chance depend on it;
// the other two kinds ignore the level.
bool IsSupported(const WheelSlice& slice) {
    switch (slice.rewardType) {
        case RewardType::SpinEarning:
        case RewardType::AstroClicker:
            return true;
        case RewardType::Gem:
        case RewardType::PiggyBank:
            return slice.gemLevel == GemLevel::Low || slice.gemLevel == GemLevel::Mid || slice.gemLevel == GemLevel::High;
        default:
            return false;
    }
}

// Any level other than Low and Mid yields the high value, so callers check IsSupported first.
double ByLevel(GemLevel level, double low, double mid, double high) {
    return level == GemLevel::Low ? low : level == GemLevel::Mid ? mid : high;
}

float NormalizedZ(const Engine::Transform* transform) {
    // fmod keeps the sign, so a negative angle needs one more turn: -90 becomes 270.
    const float z = std::fmod(transform->localEulerAngles().z, 360.0f);
    return z < 0 ? z + 360 : z;
}

}  // namespace

void WheelOfFortuneManager::Awake() {
    // Done in Awake, ahead of the coroutine that reads the key.
    if (LocalDatabase* store = LocalDatabase::Instance) store->AddStoredKey(PendingSliceKey);
    // Seeded from the shared generator: a different wheel every run, the same in a seeded test.
    rand.seed(static_cast<std::uint64_t>(Engine::Random::Range(0, INT_MAX)));
}

void WheelOfFortuneManager::Start() { StartCoroutine(CheckChristmasEventDate()); }

Engine::Coroutine WheelOfFortuneManager::CheckChristmasEventDate() {
    // The manager sets isInitialize after its first pass over the events, so the Christmas dates
    // are not read before that.
    auto ready = Engine::WaitUntil([] { return SpecialEventManager::Instance != nullptr && SpecialEventManager::Instance->isInitialize; });
    co_await ready;
    // Must run before the pending slice is paid: the stored number is a position in the filtered
    // list, and in the unfiltered one it could mean another slice.
    DropUnsupportedSlices();
    // A spin that stopped before the last scene ended is paid before anything else.
    PayPendingSlice();
    // Checked after the payment, so a reward won just before the event ended is still paid.
    if (!CheckIsEventActive()) {
        if (Engine::Image* badge = wheelOfFortuneBadge.Get()) badge->gameObject()->SetActive(false);
        gameObject()->SetActive(false);
        co_return;
    }
    SetAngles();
    // If the wheel cannot be drawn, built stays false and neither the weights nor the badge loop
    // are set up.
    if (!Generate()) co_return;
    CalculateWeightsAndIndices();
    built = true;
    // This loop does not end by itself, so nothing placed after it would run.
    auto loop = UpdateBadgeFreeSpinIcon();
    co_await std::move(loop);
}

bool WheelOfFortuneManager::CheckIsEventActive() {
    const SpecialEvent* christmas = SpecialEventManager::Instance != nullptr ? SpecialEventManager::Instance->GetEvent("Christmas") : nullptr;
    // Without a Christmas event the end lies at the minimum date, which counts as long past, so
    // the wheel stays closed.
    wheelOfFortuneEndDate = christmas != nullptr ? christmas->DiscountEndDate() : Engine::DateTime::MinValue;
    return (wheelOfFortuneEndDate - Engine::Clock::UtcNow()).TotalSeconds() > 0;
}

void WheelOfFortuneManager::SetAngles() {
    // Whole degrees: 8 slices give 45 and a half angle of 22.5, 7 slices give 51 and 25.5.
    sliceAngle = static_cast<float>(WheelMath::SliceAngle(static_cast<int>(wheelSlices.size())));
    halfSliceAngle = sliceAngle / 2;
}

Engine::GameObject* WheelOfFortuneManager::InstantiateWheelSlice(Engine::GameObject* from) {
    Engine::RectTransform* parent = wheelSlicesParentTransform.Get();
    if (from == nullptr || parent == nullptr) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(from, parent->transform());
    // The pose is reset so that every slice starts at the wheel's centre, unrotated; DrawSlice
    // then only has to turn it.
    copy->transform()->SetLocalPosition(Engine::Vector3::zero());
    copy->transform()->SetLocalEulerAngles(Engine::Vector3::zero());
    // Needed because the mould that slices are copied from is inactive.
    copy->SetActive(true);
    return copy;
}

void WheelOfFortuneManager::DropUnsupportedSlices() {
    // A kind the wheel cannot pay has no place on it.
    std::vector<WheelSlice> supported;
    for (const WheelSlice& slice : wheelSlices) {
        if (IsSupported(slice)) {
            supported.push_back(slice);
        } else {
            Engine::Log::Error(Engine::Text::Concat({LOG, "A slice of an unsupported reward kind is left off the wheel: ", slice.sliceDescription}));
        }
    }
    // Order is kept and the gaps close, so the remaining slices get positions without holes.
    wheelSlices = std::move(supported);
}

bool WheelOfFortuneManager::Generate() {
    const int count = static_cast<int>(wheelSlices.size());
    // The count is taken after filtering, so dropping unsupported slices can also push the wheel
    // below its minimum.
    if (count < minSliceNum || count > maxSliceNum) {
        Engine::Log::Error(Engine::Text::Concat({LOG, "Slices length must be between ", std::to_string(minSliceNum), " and ", std::to_string(maxSliceNum)}));
        return false;
    }
    SetAngles();
    Engine::GameObject* resized = InstantiateWheelSlice(wheelSliceTemplate.Get());
    if (resized == nullptr) return false;
    // The resized copy is only a mould: it leaves the slices' parent so the drawn slices are its children 0 .. n - 1.
    resized->transform()->SetParent(wheelSliceTemplate->transform()->parent(), false);
    resized->SetActive(false);
    // Only the mould is resized; the slices copied from it take over its size.
    if (auto* view = resized->GetComponent<WheelSliceView>(); view != nullptr && view->parentTransform) {
        const Engine::Vector2 size = WheelMath::SliceSize(count);
        view->parentTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::HORIZONTAL, size.x);
        view->parentTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::VERTICAL, size.y);
    }
    _wheelSliceViews.clear();
    for (int i = 0; i < count; ++i) DrawSlice(i, resized);
    // Destroyed only after the last slice has been copied from it.
    Engine::Destroy(resized);
    return true;
}

bool WheelOfFortuneManager::DrawSlice(int index, Engine::GameObject* resized) {
    const WheelSlice& slice = wheelSlices[static_cast<std::size_t>(index)];
    Engine::GameObject* copy = InstantiateWheelSlice(resized);
    auto* view = copy != nullptr ? copy->GetComponent<WheelSliceView>() : nullptr;
    if (view == nullptr) return false;
    _wheelSliceViews.emplace_back(view);
    if (Engine::Image* icon = view->icon.Get()) {
        icon->sprite = slice.sliceIcon;
        // Narrower slices, smaller icons.
        const float side = 0.75f * WheelMath::SliceSize(static_cast<int>(wheelSlices.size())).x;
        // With 2 slices the side is 0.75 * 144 = 108, with 12 it is 60.75.
        Engine::RectTransform::Of(icon->gameObject())->SetSizeDelta({side, side});
    }
    if (Engine::UIText* description = view->description.Get()) description->text = LocalizationFacade::GetText(slice.sliceDescription);
    SetRewardAmountTexts(slice, *view);
    if (Engine::Image* background = view->background.Get()) {
        background->color = index % 2 == 0 ? Engine::Color(0.58f, 0.15f, 0.56f, 1) : Engine::Color(0.40f, 0.18f, 0.57f, 1);
        const int degrees = static_cast<int>(sliceAngle);
        background->sprite = WheelPictures::Wedge(degrees);
        auto* rect = Engine::RectTransform::Of(background->gameObject());
        // The height is always the radius; the width follows the wedge's angle, so the picture
        // fits the slice it stands for.
        rect->SetSizeDelta({WHEEL_RADIUS * WheelPictures::WedgeWidthShare(degrees), WHEEL_RADIUS});
    }
    // Slice i lies i slice angles clockwise from slice 0, which sits under the pointer.
    const float angle = static_cast<float>(index) * sliceAngle;
    copy->transform()->SetLocalEulerAngles({0, 0, -angle});
    if (Engine::RectTransform* separators = wheelSeparatorsParentTransform.Get(); separators != nullptr && wheelSeparatorTemplate) {
        Engine::GameObject* separator = Engine::Instantiate(wheelSeparatorTemplate.Get(), separators->transform());
        separator->transform()->SetLocalPosition(Engine::Vector3::zero());
        // Half a slice further than the slice's middle, on the edge it shares with the next one.
        // With 8 slices, slice 3 is turned to -135 and its separator to -157.5.
        separator->transform()->SetLocalEulerAngles({0, 0, -(halfSliceAngle + angle)});
        separator->SetActive(true);
    }
    return true;
}

std::string WheelOfFortuneManager::RewardAmountText(const WheelSlice& slice) const {
    // Numbers follow the device's culture, while the slice description follows the game's
    // localization.
    const Engine::Text::NumberCulture culture = Engine::Text::NumberCulture::Device();
    switch (slice.rewardType) {
        case RewardType::SpinEarning:
            return Engine::Text::Concat({"+", culture.FormatGeneral(spinAmount)});
        case RewardType::Gem:
            // The support check keeps an unknown level from being shown with the high amount.
            return IsSupported(slice) ? culture.FormatGeneral(ByLevel(slice.gemLevel, lowGemAmount, midGemAmount, highGemAmount)) : "";
        case RewardType::PiggyBank:
            return IsSupported(slice) ? culture.FormatGeneral(ByLevel(slice.gemLevel, lowPiggyAmount, midPiggyAmount, highPiggyAmount)) : "";
        default:
            return "";
    }
}

void WheelOfFortuneManager::SetRewardAmountTexts(const WheelSlice& slice, WheelSliceView& sliceView) {
    if (Engine::UIText* amount = sliceView.rewardAmount.Get()) amount->text = RewardAmountText(slice);
}

// The -1 for an unsupported slice is a marker, not a weight; CalculateWeightsAndIndices raises it
// to 0.
double WheelOfFortuneManager::ChanceOf(const WheelSlice& slice) const {
    if (!IsSupported(slice)) return -1;
    switch (slice.rewardType) {
        case RewardType::SpinEarning:
            return WheelMath::SafeChance(extraSpinChance);
        case RewardType::AstroClicker:
            return WheelMath::SafeChance(astroClickerChance);
        case RewardType::Gem:
            return WheelMath::SafeChance(ByLevel(slice.gemLevel, lowGemChance, midGemChance, highGemChance));
        // After the check above only piggy-bank slices get here.
        default:
            return WheelMath::SafeChance(ByLevel(slice.gemLevel, lowPiggyChance, midPiggyChance, highPiggyChance));
    }
}

// Turns the chances into running totals for PickIndex; they need not add up to 100. Chances 5, 0
// and 15 give weights 5, 5 and 20: a draw of 4 picks slice 0 and a draw of 6 picks slice 2. Slice
// 1 has the same total as slice 0, so the search never stops at it.
void WheelOfFortuneManager::CalculateWeightsAndIndices() {
    accumulatedWeight = 0;
    nonZeroChancesIndices.clear();
    for (std::size_t i = 0; i < wheelSlices.size(); ++i) {
        WheelSlice& slice = wheelSlices[i];
        slice.chance = std::max(0.0, ChanceOf(slice));
        accumulatedWeight += slice.chance;
        slice._weight = accumulatedWeight;
        // The index is the position in the filtered list; StorePendingSlice relies on it.
        slice.Index = static_cast<int>(i);
        if (slice.chance > 0) nonZeroChancesIndices.push_back(static_cast<int>(i));
    }
    if (nonZeroChancesIndices.empty()) Engine::Log::Error("You can't set all slices chance to zero");
}

Engine::Coroutine WheelOfFortuneManager::UpdateBadgeFreeSpinIcon() {
    while (true) {
        // Called before canCollectSpin is read below, so the panel can bring its state up to date
        // first.
        if (WheelOfFortunePanelDisplay* panel = wheelOfFortunePanelDisplay.Get()) panel->CanCollectFreeDailySpin();
        LocalDatabase* store = LocalDatabase::Instance;
        const bool spinsLeft = store != nullptr && (store->GetInt(LocalData::WheelSpinNum) > 0 || store->GetInt(LocalData::WheelDailySpinNum) > 0);
        const bool collectable = wheelOfFortunePanelDisplay && wheelOfFortunePanelDisplay->canCollectSpin;
        // The dot shows when a free spin can be collected or when either stored spin counter is
        // above 0.
        if (Engine::Image* dot = wheelOfFortuneBadgeNotifyIcon.Get()) dot->gameObject()->SetActive(collectable || spinsLeft);
        auto wait = Engine::WaitForSeconds(1);
        co_await wait;
    }
}

// Shifting a 64-bit draw right by 11 leaves 53 bits, as many as a double holds exactly; scaling by
// 2^-53 gives a value from 0 up to but not including 1.
double WheelOfFortuneManager::NextDouble() { return static_cast<double>(rand() >> 11) * 0x1.0p-53; }

int WheelOfFortuneManager::GetRandomSliceIndex() {
    std::vector<double> weights;
    weights.reserve(wheelSlices.size());
    for (const WheelSlice& slice : wheelSlices) weights.push_back(slice._weight);
    // Scaling by the total weight makes each slice's share of the range equal to its share of all
    // chances.
    return WheelMath::PickIndex(weights, NextDouble() * accumulatedWeight);
}

// Besides returning the target, this resets the tick state to the wheel's present angle, so the
// first tick is measured from where the wheel stands. With 8 slices, slice 2 lies at -90; a
// 5-second spin ends at 90 - 3240 = -3150, which is the same as 90, and that brings the slice
// under the pointer.
float WheelOfFortuneManager::GetTargetRotation(int index, float& currentAngle, float& prevAngle) {
    const float a = sliceAngle * static_cast<float>(index);
    const float s = wheelCircleTransform ? NormalizedZ(wheelCircleTransform->transform()) : 0;
    currentAngle = s;
    prevAngle = s;
    tickOnLine = false;
    return WheelMath::TargetZ(a, static_cast<float>(spinDuration));
}

int WheelOfFortuneManager::ChooseSlice() {
    if (wheelSlices.empty()) return 0;
    int index = GetRandomSliceIndex();
    // A slice with no chance can still come up when it is first and the draw is exactly 0. In that
    // case one of the slices with a chance is picked, each equally likely.
    if (wheelSlices[static_cast<std::size_t>(index)].chance == 0 && !nonZeroChancesIndices.empty()) {
        index = nonZeroChancesIndices[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(nonZeroChancesIndices.size())))];
    }
    return index;
}

void WheelOfFortuneManager::Spin() {
    // A wheel not drawn, or whose every chance is 0, does not turn.
    if (spinning || !CanSpin() || wheelSlices.empty()) return;
    // Set before the start callback, so a callback that calls Spin again is turned away.
    spinning = true;
    if (_onSpinStartEvent) _onSpinStartEvent();
    const int index = ChooseSlice();
    const float target = GetTargetRotation(index, tickCurrentAngle, tickPrevAngle);
    // A copy, so the end callback gets the slice picked here even if the list changes during the
    // turn.
    const WheelSlice landed = wheelSlices[static_cast<std::size_t>(index)];
    // The tween may finish after the manager is gone, so the callback holds a reference it can
    // check and not a bare this.
    Engine::Ref<WheelOfFortuneManager> self(this);
    auto done = [self, landed] {
        WheelOfFortuneManager* manager = self.Get();
        if (manager == nullptr) return;
        manager->spinning = false;
        // Taken out and cleared before it is called, with spinning already false, so the end
        // callback can set new callbacks and start the next spin without having them wiped.
        auto end = std::move(manager->_onSpinEndEvent);
        manager->_onSpinStartEvent = nullptr;
        manager->_onSpinEndEvent = nullptr;
        if (end) end(landed);
    };
    Engine::RectTransform* circle = wheelCircleTransform.Get();
    // With no wheel to turn, the result is reported at once.
    if (circle == nullptr) {
        done();
        return;
    }
    // This rotate mode runs through all the turns in the target; the shortest way to the same
    // angle would hardly move the wheel.
    Engine::Tweens::LocalRotate(circle->transform(), {0, 0, target}, static_cast<float>(spinDuration), Engine::Tweens::RotateMode::FAST_BEYOND_360)
        ->SetEase(Engine::Ease::IN_OUT_CIRC)
        .OnComplete(done);
}

void WheelOfFortuneManager::Update() {
    if (spinning) Tick();
}

void WheelOfFortuneManager::Tick() {
    // Each half slice of travel flips tickOnLine and only every second flip sounds, so a slowly
    // turning wheel of 8 slices ticks once per 45 degrees. One update counts at most one step,
    // which limits the ticking of a fast wheel to every second update.
    if (std::abs(tickPrevAngle - tickCurrentAngle) >= halfSliceAngle) {
        if (tickOnLine) PlaySound(TICK_SOUND);
        tickPrevAngle = tickCurrentAngle;
        tickOnLine = !tickOnLine;
    }
    // Read after the comparison, so movement counts from the next update on.
    if (wheelCircleTransform) tickCurrentAngle = NormalizedZ(wheelCircleTransform->transform());
}

// False comes back only for an unsupported slice, and then nothing is paid.
bool WheelOfFortuneManager::GiveReward(const WheelSlice& slice) {
    if (!IsSupported(slice)) {
        Engine::Log::Error(Engine::Text::Concat({LOG, "Specified argument was out of the range of valid values. (Parameter 'rewardType')"}));
        return false;
    }
    switch (slice.rewardType) {
        case RewardType::SpinEarning: {
            if (LocalDatabase* store = LocalDatabase::Instance) {
                // Added to the stored count and rounded to even at a half: a spinAmount of 2.5
                // adds 2, one of 3.5 adds 4.
                store->Set(LocalData::WheelSpinNum, store->GetInt(LocalData::WheelSpinNum) + WheelMath::SpinsWon(spinAmount));
            }
            PlaySound("award");
            return true;
        }
        case RewardType::Gem:
            if (AnimalCreator* wallet = AnimalCreator::Instance) {
                // SafeAmount turns a negative or non-finite amount into 0, so a bad remote value
                // cannot take gems away.
                wallet->AddGem(WheelMath::SafeAmount(ByLevel(slice.gemLevel, lowGemAmount, midGemAmount, highGemAmount)));
            }
            PlaySound("news1");
            return true;
        case RewardType::AstroClicker: {
            ResearchPanelView* epic = EpicResearchPanelController::Instance;
            if (epic == nullptr) return true;
            for (const auto& entry : epic->PanelData) {
                // Rows of another type are passed over, and the search stops at the first match,
                // so the research is granted once per reward.
                auto* row = dynamic_cast<EpicResearchData*>(entry.get());
                auto* model = row != nullptr ? dynamic_cast<EpicResearchManager::EpicResearchModel*>(row->ResearchModel.get()) : nullptr;
                if (model != nullptr && model->eResearchName == "Astroclicker") {
                    Research::ResearchDataController::DoEpicResearch(*row, 1, false, true);
                    break;
                }
            }
            return true;
        }
        // Only piggy-bank slices remain here; their gems go to the UfoBank's savings and not to
        // the wallet.
        default:
            if (UfoBank* collector = UfoBank::Instance) {
                collector->SavedGemPlus(WheelMath::SafeAmount(ByLevel(slice.gemLevel, lowPiggyAmount, midPiggyAmount, highPiggyAmount)));
            }
            PlaySound("news1");
            return true;
    }
}

void WheelOfFortuneManager::StorePendingSlice(const WheelSlice& slice) {
    // Stored one higher than the index, so slice 0 is stored as 1 and differs from the 0 that
    // means nothing is pending.
    if (LocalDatabase* store = LocalDatabase::Instance) store->Set(PendingSliceKey, slice.Index + 1);
}

void WheelOfFortuneManager::ClearPendingSlice() {
    if (LocalDatabase* store = LocalDatabase::Instance) store->Set(PendingSliceKey, 0);
}

void WheelOfFortuneManager::PayPendingSlice() {
    LocalDatabase* store = LocalDatabase::Instance;
    if (store == nullptr) return;
    const int stored = store->GetInt(PendingSliceKey);
    if (stored <= 0) return;
    // Cleared first: a slice is paid at most once whatever happens next.
    ClearPendingSlice();
    // The wheel may have fewer slices now than when the number was stored; a position past the end
    // is given up, already cleared.
    if (stored > static_cast<int>(wheelSlices.size())) return;
    WheelSlice slice = wheelSlices[static_cast<std::size_t>(stored - 1)];
    // Set by hand on the copy, because at start-up the weights and indices are calculated only
    // after this payment.
    slice.Index = stored - 1;
    GiveReward(slice);
}

// Relies on the drawn slices being the parent's children in index order, so nothing else may be
// placed among them.
WheelSliceView* WheelOfFortuneManager::SliceViewAt(int index) const {
    const Engine::RectTransform* parent = wheelSlicesParentTransform.Get();
    Engine::Transform* child = parent != nullptr ? parent->transform()->GetChild(index) : nullptr;
    return child != nullptr ? child->gameObject()->GetComponent<WheelSliceView>() : nullptr;
}

void WheelOfFortuneManager::OpenWheelOfFortunePanel() {
    // Descriptions are looked up again on each opening, since the language may have changed after
    // the slices were drawn. The double bound stops at the shorter of the two lists.
    for (std::size_t i = 0; i < _wheelSliceViews.size() && i < wheelSlices.size(); ++i) {
        if (WheelSliceView* view = _wheelSliceViews[i].Get(); view != nullptr && view->description) {
            view->description->text = LocalizationFacade::GetText(wheelSlices[i].sliceDescription);
        }
    }
    Show(wheelOfFortuneDisplayObject.Get(), true);
    Analytics::AnalyticsManager::WheelOfFortuneOpenedEvent.Fire(true, true);
    PlaySound("sceneforward1");
}

void WheelOfFortuneManager::CloseWheelOfFortunePanel() {
    Show(wheelOfFortuneDisplayObject.Get(), false);
    PlaySound("sceneback1");
}

void WheelOfFortuneManager::GiveExtraSpinReward() {
    if (WheelOfFortunePanelDisplay* panel = wheelOfFortunePanelDisplay.Get()) panel->GiveExtraSpin();
}

}  // namespace Ondara::WheelOfFortune
