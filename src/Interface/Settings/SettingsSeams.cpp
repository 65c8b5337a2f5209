/*
 * Keeps two callbacks in a state object taken from the engine runtime, so callers can press the
 * reminder button or read the session ids without knowing who supplies them. Until a callback is
 * set, a press does nothing and the ids come back as nullopt.
 */
#include "Interface/Settings/SettingsSeams.h"

#include <utility>

#include "Engine/Core/Runtime.h"

namespace Ondara::SettingsSeams {

namespace {

struct SeamState {
    SessionIdsSource sessionIds;
    std::function<void(Engine::GameObject*)> reminderButton;
};

SeamState& State() { return Engine::Runtime::Require().GetExtension<SeamState>(); }

}  // namespace

void SettingReminderButton(Engine::GameObject* toggle) {
    if (State().reminderButton) State().reminderButton(toggle);
}

void SetReminderButton(std::function<void(Engine::GameObject*)> flip) { State().reminderButton = std::move(flip); }

void SetSessionIdsSource(SessionIdsSource source) { State().sessionIds = std::move(source); }

std::optional<SessionIds> ReadSessionIds() {
    const SessionIdsSource& source = State().sessionIds;
    return source ? source() : std::nullopt;
}

}  // namespace Ondara::SettingsSeams
