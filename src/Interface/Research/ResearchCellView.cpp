/*
 * Binds research rows to list cells and keeps the visible ones up to date. SetData fills a cell
 * once and stacks its strips; from then on Update calls RefreshCellView on each frame in which the
 * cell is active and bound. The basic and epic views extend both steps with their own price, lock,
 * picture and shine handling, basic rows being compared with money and epic ones with gems. The
 * row data is shared by pointer, so a price or lock state written here is seen by its other
 * holders, the buy buttons among them.
 */
#include "Interface/Research/ResearchCellView.h"

#include <string>

#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Research/ResearchDataController.h"
#include "Economy/Research/ResearchManager.h"
#include "Economy/Research/ResearchUtils.h"
#include "Economy/Stats/MoneyString.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Localization/NumberFormatType.h"
#include "Interface/Components/Shiner.h"
#include "Interface/Hud/MainUIController.h"
#include "Interface/Info/InfoPanelManager.h"

namespace Ondara {

namespace {

using Research::ResearchUtils;

// The money-string style of the epic price line.
constexpr int EPIC_PRICE_STYLE = 98;
// The sweep over a celebrated item's buy button.
constexpr float SHINE_WIDTH = 0.25f;
constexpr float SHINE_ROTATION = 135;
constexpr float SHINE_BRIGHTNESS = 0.2f;
constexpr float SHINE_GLOSS = 0.2f;

// These helpers skip an empty ref, so a template may leave a part out; bottomRadius, for one, is
// not set by the cell builders.
void SetText(const Engine::Ref<Engine::UIText>& text, const std::string& value) {
    if (Engine::UIText* shown = text.Get()) shown->text = value;
}

void SetColor(const Engine::Ref<Engine::UIText>& text, Engine::Color color) {
    if (Engine::UIText* shown = text.Get()) shown->color = color;
}

void SetSprite(const Engine::Ref<Engine::Image>& image, const std::string& sprite) {
    if (Engine::Image* shown = image.Get()) shown->sprite = sprite;
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) {
        // Refreshes come every frame, so the object is touched only when its state really changes.
        if (o->activeSelf() != shown) o->SetActive(shown);
    }
}

// Without a wallet the balance reads as 0, and no row with a price of zero or more counts as
// affordable.
double Money() { return AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->moneyNum : 0; }
double Gems() { return AnimalCreator::Instance != nullptr ? AnimalCreator::Instance->diamondNum : 0; }

// Used both when binding and when refreshing, so a basic price keeps one look from the first frame
// on.
std::string BasicPrice(double price) {
    return MoneyString::Instance().Format(price, UI::Helpers::NumberFormatType::TYPE_20);
}

template <typename T>
void MapAll(std::vector<Engine::Ref<T>>& refs, const Engine::CloneMap& map) {
    for (auto& ref : refs) ref = map.Map(ref);
}

}  // namespace

void ResearchCellView::SetData(int index, std::shared_ptr<ResearchData> data) {
    dataIndex = index;
    researchData = std::move(data);
    const ResearchData* row = researchData.get();
    // A null row leaves the widgets as they were, and Update then skips the cell until a row is
    // bound.
    if (row == nullptr) return;
    SetText(nameText, row->Name);
    SetText(descriptionText, row->Description);
    SetSprite(iconImage, row->Icon);
    // Shows the bare count for now; the first refresh adds the maximum, so "3" becomes "3/10" for
    // a row of ten levels.
    SetText(countText, std::to_string(row->Count));
    RefreshInfoButton();
    if (SliderPercentageBar* bar = completionBar.Get()) {
        // A newly bound row shows its own rate at once, not a slide from the last row's.
        bar->smooth = false;
        bar->percentage = static_cast<float>(row->CompletionRate);
        bar->SetSlider();
    }
    SetText(increaseText, row->IncreaseText);
    // The popup later takes its picture from this copy, but its text from the row.
    infoPanelData = row->InfoPanelData;
    // Only hides. A reused cell whose last row was complete gets its button back from
    // RefreshCellView.
    if (row->Completed && researchButton) researchButton->gameObject()->SetActive(false);
    // Other rows keep stale header text and colours, which do no harm because the header is hidden
    // for them.
    if (row->IsHeader) {
        SetText(headerText, row->HeaderName);
        SetColor(headerText, row->HeaderTextColor);
        for (auto& image : headerBackgroundItemsToColorize) {
            if (image) image->color = row->HeaderBackgroundColor;
        }
    }
    Show(header, row->IsHeader);
    for (auto& image : cellBackgroundItemsToColorize) {
        if (image) image->color = row->CellBackgroundColor;
    }
    Show(bottomRadius, row->IsLastItem);
    Show(bottomPanel, row->IsSeparator);
    // The row's part sits above the separator, the header above the row's part.
    const float contentBottom = row->IsSeparator ? SEPARATOR_STRIP : 0;
    // Content starts at 0, or at SEPARATOR_STRIP when a separator lies beneath it. The header
    // starts one contentHeight higher. Both are set on every bind, since a reused cell may come
    // from a row with the other layout.
    if (Engine::GameObject* content = cellContent.Get()) {
        Engine::RectTransform::Of(content)->SetAnchoredPosition({0, contentBottom});
    }
    if (Engine::GameObject* top = header.Get()) {
        Engine::RectTransform::Of(top)->SetAnchoredPosition({0, contentBottom + contentHeight});
    }
}

void ResearchCellView::RefreshCellView() {
    const ResearchData* row = researchData.get();
    if (row == nullptr) return;
    SetText(nameText, row->Name);
    SetText(descriptionText, row->Description);
    SetSprite(iconImage, row->Icon);
    // Written in the money style for every kind of row; the epic view replaces it with its gem
    // style after calling this method.
    SetText(priceText, BasicPrice(row->Price));
    // Without a model the count serves as its own maximum, so four levels read "4/4".
    const int maxLevel = row->ResearchModel != nullptr ? row->ResearchModel->maxResearchNum : row->Count;
    SetText(countText, std::to_string(row->Count) + "/" + std::to_string(maxLevel));
    RefreshInfoButton();
    if (SliderPercentageBar* bar = completionBar.Get()) {
        // The bar slides toward the rate rather than jumping.
        bar->smooth = true;
        bar->percentage = static_cast<float>(row->CompletionRate);
    }
    SetText(increaseText, row->IncreaseText);
    // Works both ways, unlike the hiding in SetData, so the button returns when an uncompleted row
    // is bound.
    if (researchButton) Show(Engine::Ref<Engine::GameObject>(researchButton->gameObject()), !row->Completed);
}

void ResearchCellView::RefreshInfoButton() {
    const ResearchData* row = researchData.get();
    // Either a text or a picture is enough to offer the popup.
    Show(infoButton, row != nullptr && (!row->InfoPanelData.InfoText.empty() || !row->InfoPanelData.InfoSprite.empty()));
}

void ResearchCellView::OpenInfoPanel() {
    const ResearchData* row = researchData.get();
    InfoPanelManager* popup = InfoPanelManager::Instance;
    if (row == nullptr || popup == nullptr) return;
    // Kept only when the model is not of the type expected for the row; otherwise the text is
    // looked up by key at the moment of opening.
    std::string text = row->InfoPanelData.InfoText;
    if (dynamic_cast<const BasicResearchData*>(row) != nullptr) {
        if (const auto* item = dynamic_cast<const ResearchUtils::BasicItem*>(row->ResearchModel.get())) {
            text = LocalizationFacade::GetText(ResearchUtils::LocalizationKey(item->researchInfoStringLocId, item->researchInfoLocId));
        }
    } else if (dynamic_cast<const EpicResearchData*>(row) != nullptr) {
        if (const auto* item = dynamic_cast<const ResearchUtils::EpicItem*>(row->ResearchModel.get())) {
            text = LocalizationFacade::GetText(ResearchUtils::LocalizationKey(item->eResearchInfoStringLocId, item->eResearchInfoLocId));
        }
    }
    InfoPanelData data;
    data.InfoText = text;
    data.InfoSprite = infoPanelData.InfoSprite;
    // The popup grows from the button, in the panels canvas's own space.
    const MainUIController* frame = MainUIController::Instance;
    // If the button or the panels canvas is missing, the popup still opens, with its default start
    // position.
    if (Engine::GameObject* button = infoButton.Get(); button != nullptr && frame != nullptr && frame->panelsUi) {
        data.StartPosition = frame->panelsUi->transform()->InverseTransformPoint(button->transform()->position());
    }
    popup->OpenInfoPanel(std::move(data));
}

void ResearchCellView::Update() {
    // The refresh is virtual, so the basic and epic versions run from here too.
    if (active && researchData != nullptr) RefreshCellView();
}

void ResearchCellView::OnCloned(const Engine::CloneMap& map) {
    // After copying, these refs still point at the template's widgets. Each must be mapped to the
    // copy's own, or the rows would all write into the template; a new ref field belongs in this
    // list as well.
    nameText = map.Map(nameText);
    descriptionText = map.Map(descriptionText);
    priceText = map.Map(priceText);
    countText = map.Map(countText);
    increaseText = map.Map(increaseText);
    headerText = map.Map(headerText);
    iconImage = map.Map(iconImage);
    completionBar = map.Map(completionBar);
    researchButton = map.Map(researchButton);
    researchButtonImage = map.Map(researchButtonImage);
    header = map.Map(header);
    cellContent = map.Map(cellContent);
    bottomPanel = map.Map(bottomPanel);
    bottomRadius = map.Map(bottomRadius);
    infoButton = map.Map(infoButton);
    MapAll(headerBackgroundItemsToColorize, map);
    MapAll(cellBackgroundItemsToColorize, map);
}

void BasicResearchCellView::SetData(int index, std::shared_ptr<ResearchData> data) {
    // The cast comes before the next line moves data away; after it, the pointer would be empty. A
    // row of another kind leaves null, and the basic part of the binding is skipped.
    basicResearchData = std::dynamic_pointer_cast<BasicResearchData>(data);
    ResearchCellView::SetData(index, std::move(data));
    if (basicResearchData == nullptr) return;
    if (const auto* item = dynamic_cast<const ResearchUtils::BasicItem*>(basicResearchData->ResearchModel.get())) {
        int count = ResearchManager::Instance != nullptr ? ResearchManager::Instance->multiplier : 1;
        // Priced for the chosen multiplier before the label and ShowLock, as both read the price.
        basicResearchData->Price = ResearchUtils::GetMultipliedBasicResearchCost(*item, count, false);
    }
    SetText(priceText, BasicPrice(basicResearchData->Price));
    SetText(lockedResearchCountText, LockCountText());
    ShowLock(basicResearchData->isLocked);
}

std::string BasicResearchCellView::LockCountText() const {
    const ResearchManager* research = ResearchManager::Instance;
    const auto* item = basicResearchData != nullptr
                           ? dynamic_cast<const ResearchUtils::BasicItem*>(basicResearchData->ResearchModel.get())
                           : nullptr;
    // Without a manager or a basic model there is no threshold to count from, so the label stays
    // empty.
    if (research == nullptr || item == nullptr) return {};
    // A tier with no lock entry counts as needing nothing more.
    const auto tier = static_cast<std::size_t>(item->tierNum);
    // The sign is tested first because a negative tier turns into a huge index when cast. With a
    // threshold of 50 and 30 levels researched in total, the label starts with 20.
    const int needed = item->tierNum >= 0 && tier < research->tierLockList.size()
                           ? research->tierLockList[tier] - research->totalResearchNum
                           : 0;
    return std::to_string(needed) + " " + LocalizationFacade::GetText("reserach_lock");
}

// Switches the whole cell between its two looks, so each colour is set in both cases; a reused
// cell would otherwise keep the last row's look. It does not change isLocked or the button's
// interactability.
void BasicResearchCellView::ShowLock(bool locked) {
    Show(lockedBackground, locked);
    Show(lockIcon, locked);
    Show(lockedResearchCount, locked);
    Show(defaultBackground, !locked);
    const BasicResearchData* row = basicResearchData.get();
    if (row != nullptr && row->IsHeader) {
        SetColor(headerText, locked ? lockedHeaderTextColor : row->HeaderTextColor);
        for (auto& image : headerBackgroundItemsToColorize) {
            if (image) image->color = locked ? lockedHeaderColor : row->HeaderBackgroundColor;
        }
    }
    SetColor(countText, locked ? GREY : defaultTextColor);
    SetColor(increaseText, locked ? lockedEffectTextColor : defaultEffectTextColor);
    // The comparison is strict: at a price of 100, a balance of 100 still gives the grey price and
    // 101 the normal one.
    const bool affordable = row != nullptr && row->Price < Money();
    // A lock outranks money: the price of a locked row is grey whatever the balance.
    SetColor(priceText, locked || !affordable ? GREY : defaultTextColor);
    if (Engine::Image* icon = iconImage.Get()) icon->color = Engine::Color(1, 1, 1, locked ? 0.4f : 1);
}

void BasicResearchCellView::RefreshCellView() {
    BasicResearchData* row = basicResearchData.get();
    if (row == nullptr) return;
    const int multiplier = ResearchManager::Instance != nullptr ? ResearchManager::Instance->multiplier : 1;
    // The row is recalculated only when the multiplier differs from the last one this cell saw,
    // not every frame. It has to happen before the base refresh, which prints the price.
    if (multiplier != lastMultiplier) {
        Research::ResearchDataController::UpdateBasicResearchData(*row);
        lastMultiplier = multiplier;
    }
    SetText(lockedResearchCountText, LockCountText());
    ResearchCellView::RefreshCellView();
    if (Engine::Image* image = researchButtonImage.Get()) {
        image->color = row->Price < Money() && !row->isLocked ? activeButtonSprite : passiveButtonSprite;
    }
    const auto* item = dynamic_cast<const ResearchUtils::BasicItem*>(row->ResearchModel.get());
    // Recomputed on each refresh, so a tier that opens while the list is on screen unlocks its
    // rows without a new bind. A missing manager or model counts as unlocked.
    row->isLocked = ResearchManager::Instance != nullptr && item != nullptr &&
                    ResearchManager::Instance->IsTierLocked(item->tierNum);
    ShowLock(row->isLocked);
    // This is also what ends a hold on a row that becomes locked: ResearchButton::Update stops
    // once the button is not interactable.
    if (Engine::Button* button = researchButton.Get()) button->SetInteractable(!row->isLocked);
}

void BasicResearchCellView::UpdateIfMax() {
    // RefreshCellView recalculates only on a change of multiplier, so while the setting stays at
    // MAX_COUNT the price is renewed here, on the timer in Update.
    if (ResearchManager::Instance == nullptr || ResearchManager::Instance->multiplier != ResearchUtils::MAX_COUNT) return;
    if (basicResearchData == nullptr) return;
    if (const auto* item = dynamic_cast<const ResearchUtils::BasicItem*>(basicResearchData->ResearchModel.get())) {
        int count = ResearchUtils::MAX_COUNT;
        basicResearchData->Price = ResearchUtils::GetMultipliedBasicResearchCost(*item, count, false);
    }
}

void BasicResearchCellView::Update() {
    // The first re-price runs at once, then every two seconds.
    maxRepriceTimer -= Engine::Time::deltaTime();
    if (maxRepriceTimer <= 0) {
        // Runs before the base update, so a new price is on screen in the same frame.
        UpdateIfMax();
        maxRepriceTimer = MAX_REPRICE_SECONDS;
    }
    ResearchCellView::Update();
}

void BasicResearchCellView::OnCloned(const Engine::CloneMap& map) {
    ResearchCellView::OnCloned(map);
    lockedBackground = map.Map(lockedBackground);
    defaultBackground = map.Map(defaultBackground);
    lockIcon = map.Map(lockIcon);
    lockedResearchCount = map.Map(lockedResearchCount);
    lockedResearchCountText = map.Map(lockedResearchCountText);
}

void EpicResearchCellView::SetData(int index, std::shared_ptr<ResearchData> data) {
    epicResearchData = std::dynamic_pointer_cast<EpicResearchData>(data);
    ResearchCellView::SetData(index, std::move(data));
    if (epicResearchData == nullptr) return;
    if (const auto* item = dynamic_cast<const ResearchUtils::EpicItem*>(epicResearchData->ResearchModel.get())) {
        int count = 1;
        // Epic rows are bought one level at a time, so the price is always for a single level and
        // no multiplier is read.
        epicResearchData->Price = ResearchUtils::GetMultipliedEpicResearchCost(*item, count, false);
    }
    SetText(priceText, MoneyString::Instance().MoneyJustString(epicResearchData->Price, EPIC_PRICE_STYLE));
    // The note belongs to the list's first row; other indexes hide it, including on a cell that
    // showed it before.
    Show(infoText, index == 0);
    ShowPictures();
}

void EpicResearchCellView::ShowPictures() {
    const EpicResearchData* row = epicResearchData.get();
    if (row == nullptr) return;
    // The builder makes normalImage the same widget as iconImage, so this must run after the base
    // has written the row's icon there, or that icon would replace this one.
    SetSprite(normalImage, row->normalIcon);
    SetSprite(upgradedImage, row->upgradedIcon);
    // One bought level is enough to switch pictures, and just one of the two is shown.
    const bool upgraded = row->Count > 0;
    if (Engine::Image* image = normalImage.Get()) Show(Engine::Ref<Engine::GameObject>(image->gameObject()), !upgraded);
    if (Engine::Image* image = upgradedImage.Get()) Show(Engine::Ref<Engine::GameObject>(image->gameObject()), upgraded);
}

void EpicResearchCellView::RefreshCellView() {
    const EpicResearchData* row = epicResearchData.get();
    if (row == nullptr) return;
    // The base goes first because it writes the icon and a money-style price, both replaced below.
    ResearchCellView::RefreshCellView();
    ShowPictures();
    UpdateShine();
    SetText(priceText, MoneyString::Instance().MoneyJustString(row->Price, EPIC_PRICE_STYLE));
    // Strict as for basic rows, but against the gem balance: 50 gems do not light up a price of
    // 50.
    const bool affordable = row->Price < Gems();
    if (Engine::Image* image = researchButtonImage.Get()) image->color = affordable ? activeButtonSprite : passiveButtonSprite;
    SetColor(priceText, affordable ? defaultTextColor : GREY);
}

void EpicResearchCellView::UpdateShine() {
    const auto* item = epicResearchData != nullptr
                           ? dynamic_cast<const ResearchUtils::EpicItem*>(epicResearchData->ResearchModel.get())
                           : nullptr;
    Engine::Button* button = researchButton.Get();
    if (item == nullptr || button == nullptr) return;
    Engine::GameObject* object = button->gameObject();
    // The Shiner component itself is the record of a running shine, so no flag is kept and a
    // second one is not added on the next frame.
    const bool shining = object->GetComponent<Shiner>() != nullptr;
    // Starting needs a visible, usable button. Removal below asks for neither, so the shine goes
    // as soon as playConfetti is off, even on a hidden button.
    if (item->playConfetti && object->activeInHierarchy() && button->IsInteractable() && !shining) {
        Shiner::MakeItShiny(object, SHINE_WIDTH, SHINE_ROTATION, 1, SHINE_BRIGHTNESS, SHINE_GLOSS, 1, 1, 1);
    } else if (!item->playConfetti && shining) {
        Shiner::DestroyItsShine(object);
    }
}

void EpicResearchCellView::OnCloned(const Engine::CloneMap& map) {
    ResearchCellView::OnCloned(map);
    infoText = map.Map(infoText);
    // Mapped separately from iconImage, though both lead to the same widget in the copy.
    normalImage = map.Map(normalImage);
    upgradedImage = map.Map(upgradedImage);
}

}  // namespace Ondara
