#include "Interface/Settings/SettingsSeams.h"

#include <utility>

#include "Engine/Core/Runtime.h"
#include "Foundation/Sound/SoundSeams.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"

namespace Ondara::SettingsSeams {

namespace {

struct SeamState {
    SessionIdsSource sessionIds;
};

SeamState& State() { return Engine::Runtime::Require().GetExtension<SeamState>(); }

}  // namespace

void SettingReminderButton(Engine::GameObject* toggle) {
    Storage::LocalDatabase* database = Storage::LocalDatabase::Instance;
    if (database == nullptr) return;
    const int flipped = database->GetInt(Storage::LocalData::ReminderSetting) == 1 ? 0 : 1;
    database->Set(Storage::LocalData::ReminderSetting, flipped);
    SoundSeams::SwapToggle(toggle, flipped == 1);
}

void SetSessionIdsSource(SessionIdsSource source) { State().sessionIds = std::move(source); }

std::optional<SessionIds> ReadSessionIds() {
    const SessionIdsSource& source = State().sessionIds;
    return source ? source() : std::nullopt;
}

}  // namespace Ondara::SettingsSeams
