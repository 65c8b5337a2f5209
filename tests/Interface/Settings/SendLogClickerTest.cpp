/*
 * Checks the hidden double tap that sends a bug report: two taps within half a second send one
 * mail, and further taps in the same window send no more. Each case gets its own engine and a
 * composer that only counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/MailComposer.h"
#include "Interface/Settings/SendLogClicker.h"
#include "Interface/Settings/SettingsMain.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

class CountingComposer final : public Engine::MailComposer {
public:
    void Compose(const Engine::MailMessage& message, const std::string&) override { subjects.push_back(message.subject); }
    std::vector<std::string> subjects;
};

TEST(SendLogClickerTest, OnlyTwoTapsWithinHalfASecondSendTheBugReportAndOnceAWindow) {
    struct Case {
        const char* name;
        std::vector<double> gaps;  // seconds before each tap after the first
        std::size_t mails;
    };
    // In "two pairs" the taps fall at 0, 0.2, 0.9 and 1.1 s. The first window is over by 0.9 s, so
    // a second one opens and sends again.
    const std::vector<Case> cases = {
        {"0.3 s apart", {0.3}, 1},
        {"0.6 s apart", {0.6}, 0},
        {"three fast taps", {0.1, 0.1}, 1},
        {"two pairs", {0.2, 0.7, 0.2}, 2},
        {"one tap", {}, 0},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        CountingComposer composer;
        Engine::MailComposer::Set(engine.runtime(), &composer);
        Engine::GameObject::Create("SettingsMain")->AddComponent<Ondara::SettingsMain>();
        auto* clicker = Engine::GameObject::Create("SendLogArea")->AddComponent<Ondara::SendLogClicker>();
        engine.Step();
        clicker->Tap();
        for (double gap : c.gaps) {
            engine.RunFor(gap);
            clicker->Tap();
        }
        // Outlasts the half-second window, so running and tap must be back at rest even after a
        // single tap.
        engine.RunFor(1);
        EXPECT_EQ(composer.subjects.size(), c.mails) << c.name;
        EXPECT_FALSE(clicker->running) << c.name;
        EXPECT_EQ(clicker->tap, 0) << c.name;
        // The composer is a local of this pass, so it is unregistered before it is destroyed.
        Engine::MailComposer::Set(engine.runtime(), nullptr);
    }
}

}  // namespace
}  // namespace Testing
