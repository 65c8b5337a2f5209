/*
 * Turns the settings buttons into panel openings, analytics events, mail links and web links.
 * Pages go by name through Open, while links and support mails go through OpenLink. FillIDs stores
 * the session's ids in members when the about page opens, and SendEmail later reads them from
 * there. The bug report takes its ids afresh and uses the mail composer, which can carry the log
 * files.
 */
#include "Interface/Settings/SettingsMain.h"

#include <exception>
#include <sstream>

#include "Economy/Prestige/PrestigeManager.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/GameObject.h"
#include "Foundation/Analytics/AnalyticsManager.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/MailComposer.h"
#include "Engine/Time/Time.h"
#include "Foundation/ManagerCalls.h"
#include "Foundation/Sound/GameSettings.h"
#include "Interface/Settings/SettingsSeams.h"
#include "Interface/Settings/SupportLinks.h"

namespace Ondara {

namespace {

using Analytics::AnalyticsManager;

// Every page of the menu replaces whatever panel is open.
void Open(const char* name) { ManagerCalls::OpenScene(name, 0, true); }

// A link that cannot be opened leaves only a warning in the log; this goes for the support mails
// too, as they are links.
void OpenLink(const std::string& url) {
    if (!Engine::Application::OpenURL(url)) Engine::Log::Warning("[Settings] Could not open " + url);
}

// The confirmation is an object switched on and off directly, not a named scene, so showing it
// closes no other panel.
void ShowSurePanel(const Engine::Ref<Engine::GameObject>& panel, bool shown) {
    if (Engine::GameObject* object = panel.Get()) object->SetActive(shown);
}

}  // namespace

void SettingsMain::OpenSettingsMain() {
    Open("settingsmain");
    AnalyticsManager::MenuClickEvent.Fire(true, true);
}

void SettingsMain::OpenSettingsSetting() {
    Open("settingssetting");
    AnalyticsManager::SettingsClickEvent.Fire(true, true);
}

void SettingsMain::OpenTimeMachine() {
    Open("settingstimetravel");
    const PrestigeManager* prestige = PrestigeManager::Instance;
    // Without a prestige manager the event still fires, with 0.
    AnalyticsManager::TimeMachineMenuOpenEvent.Fire(
        static_cast<std::int32_t>(prestige != nullptr ? prestige->prestigeGathered : 0.0));
}

void SettingsMain::OpenStats() {
    Open("settingsstats");
    AnalyticsManager::StatsPanelOpenEvent.Fire(true, true);
}

void SettingsMain::OpenAbout() {
    Open("settingsabout");
    AnalyticsManager::AboutPanelOpenEvent.Fire(true, true);
    // Must follow Open: FillIDs returns at once while the id text is inactive in the hierarchy.
    FillIDs();
}

void SettingsMain::SureScreen() { Open("timetravelsure"); }
void SettingsMain::OpenPrestigeSurePanel() { ShowSurePanel(prestigeSurePanel, true); }
void SettingsMain::ClosePrestigeSurePanel() { ShowSurePanel(prestigeSurePanel, false); }
void SettingsMain::Universe() { Open("language"); }
void SettingsMain::OpenRateUsPanel() { Open("rateus"); }
void SettingsMain::Turret() { Open("turret"); }
void SettingsMain::UfoStore() { Open("ufostore"); }
// Shows the about page again without firing its event or reading the ids anew.
void SettingsMain::IdClose() { Open("settingsabout"); }

// With a connected session and a user, all three ids are replaced. Connected but without a user,
// only id2 changes, to "Error". With no session or no connection the earlier values stay. The text
// is rewritten in each of these cases, so an id2 of "42" shows as VANTO-42.
void SettingsMain::FillIDs() {
    Engine::UIText* text = ID_2.Get();
    if (text == nullptr || !text->gameObject()->activeInHierarchy()) return;
    if (const auto session = SettingsSeams::ReadSessionIds(); session && session->connected) {
        if (session->hasUser) {
            id = session->deviceId;
            id2 = session->accountId;
            storeId = session->storeId;
        } else {
            id2 = "Error";
        }
    }
    text->text = "<color=#ED1E79>ID:</color>  VANTO-" + id2;
}

std::string SettingsMain::MyEscapeURL(const std::string& text) { return SupportLinks::EscapeURL(text); }

// The ids are escaped like the fixed texts: an id is outside input and must
// not break or extend the link.
void SettingsMain::SendEmail() {
    // id, id2 and storeId are as FillIDs last left them; one that was never filled leaves its
    // label with nothing after it.
    const std::string body = MyEscapeURL("ID1: ") + MyEscapeURL(id) + MyEscapeURL(" ID2: ") + MyEscapeURL(id2) +
                             MyEscapeURL(" ID3: ") + MyEscapeURL(Engine::Application::deviceUniqueIdentifier()) +
                             MyEscapeURL(" ID4: ") + MyEscapeURL(storeId);
    OpenLink(SupportLinks::SupportMailLink("Report with ID", body));
}

void SettingsMain::SendFeedbacks() {
    // Uses the platform's device identifier alone, so it needs no session.
    OpenLink(SupportLinks::SupportMailLink(
        "Feedback", MyEscapeURL("ID: ") + MyEscapeURL(Engine::Application::deviceUniqueIdentifier())));
}

void SettingsMain::TranslationMail() {
    OpenLink(SupportLinks::SupportMailLink(
        "Translation Help",
        MyEscapeURL("Hi there! I enjoy playing the game so I would not mind giving you guys a hand on translating the "
                    "game to _ _ _ . Thank you, (Name Surname) (Contact details)")));
}

// Reads the session itself instead of the members, so it does not depend on the about page having
// been filled. Without a user the platform's device identifier takes the place of the backend's,
// and the account id reads ERROR. The text is not URL-escaped because it goes into a message, not
// a link.
std::string SettingsMain::BugReportBody() {
    std::ostringstream body;
    body << "I accept to share my device ID to Quillon Technology only for internal debugging purposes.\n\n";
    const auto session = SettingsSeams::ReadSessionIds();
    if (session && session->hasUser) {
        body << "Device Id: " << session->deviceId << "\nVanto Id: " << session->accountId;
    } else {
        body << "Device Id: " << Engine::Application::deviceUniqueIdentifier() << "\nVanto Id: ERROR";
    }
    body << "\nGame Time: " << Engine::Time::time();
    return body.str();
}

void SettingsMain::SendBugLogMail() {
    Engine::MailMessage message;
    message.recipient = SupportLinks::SUPPORT_EMAIL;
    message.subject = "Ondara Bug Report";
    message.body = BugReportBody();
    // The rolled file too: what led up to a bug may be in the earlier part.
    for (const auto& log : Engine::Log::Files()) message.attachments.push_back(log);
    Engine::Runtime* runtime = Engine::Runtime::Current();
    // Looked up at each call; with no runtime or no composer the report ends in a warning and
    // nothing is sent.
    Engine::MailComposer* composer = runtime != nullptr ? Engine::MailComposer::Of(*runtime) : nullptr;
    if (composer == nullptr) {
        Engine::Log::Warning("[Settings] No mail composer for the bug report");
        return;
    }
    // A composer that fails must not take the settings menu down with it.
    try {
        composer->Compose(message, "Choose an app to send email to Quillon Support");
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("[Settings] The bug report could not be composed: ") + failure.what());
    }
}

void SettingsMain::Facebook() { OpenLink(SupportLinks::FACEBOOK_URL); }
void SettingsMain::Discord() { OpenLink(SupportLinks::DISCORD_URL); }
void SettingsMain::Instagram() { OpenLink(SupportLinks::INSTAGRAM_URL); }
void SettingsMain::TermsPage() { OpenLink(GameSettings::TERMS_OF_USE_URL); }
void SettingsMain::PrivacyPage() { OpenLink(GameSettings::PRIVACY_POLICY_URL); }

}  // namespace Ondara
