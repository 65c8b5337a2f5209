/*
 * Fills a recycled row with one leaderboard entry and keeps its widget references right when the
 * row is cloned from the template.
 */
#include "Interface/Leaderboards/LeaderboardCellView.h"

#include "Economy/Stats/MoneyString.h"
#include "Engine/Text/NumberCulture.h"
#include "Interface/Leaderboards/FlagController.h"

namespace Ondara::Panels::Leaderboard::View {

// Writes the online dot for both states, since a reused cell may still show the dot of the entry
// it held before.
void LeaderboardCellView::SetData(int index, const Model::LeaderboardUser& row) {
    dataIndex = index;
    data = row;
    // Ranking 0 is shown as 1, in the device's number format.
    if (Engine::UIText* text = rankingText.Get()) text->text = Engine::Text::NumberCulture::Device().FormatGeneral(row.Ranking + 1);
    if (Engine::UIText* text = usernameText.Get()) text->text = Model::ShownUsername(row.Username);
    if (Engine::UIText* text = scoreText.Get()) text->text = MoneyString::Instance().MoneyJustString(row.Score, 999);
    if (Engine::Image* flag = flagImage.Get(); flag != nullptr && Controller::FlagController::Instance != nullptr) {
        flag->sprite = Controller::FlagController::Instance->GetFlagSprite(row.Region);
    }
    // Presence is shown as a dot beside the name.
    if (Engine::GameObject* dot = onlineIndicator.Get()) dot->SetActive(row.IsOnline);
}

void LeaderboardCellView::OnCloned(const Engine::CloneMap& map) {
    Engine::RecycledCellView::OnCloned(map);
    // The copied references still point at the template's widgets; the map turns them into the
    // clone's own. A new widget field needs a line here too, or SetData on a clone would write to
    // the template.
    rankingText = map.Map(rankingText);
    usernameText = map.Map(usernameText);
    scoreText = map.Map(scoreText);
    flagImage = map.Map(flagImage);
    onlineIndicator = map.Map(onlineIndicator);
}

}  // namespace Ondara::Panels::Leaderboard::View
