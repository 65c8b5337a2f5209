/*
 * Checks the loading of locales and string tables, the choice of the startup locale, lookup with
 * its fallbacks and the announcing of changes. Resources come from small maps in memory, handed
 * over through the loadText option, so a test decides what exists and what is damaged. Loading
 * starts when an operation is first asked for and then advances with each Update, which the tests
 * call themselves or leave to the engine's frames. Options therefore have to be set before
 * anything asks.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Platform/Resources.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace {

using Engine::Log;
using namespace Engine::Localization;

using Texts = std::map<std::string, std::string>;

// The key "only_en" is left out of the German table on purpose, so that a lookup in German has to
// fall back.
const Texts TWO_LOCALES = {
    {"L/locales", R"([{"code": "en", "name": "English"}, {"code": "de", "name": "Deutsch"}])"},
    {"L/en", R"({"yes": "Yes", "only_en": "English only"})"},
    {"L/de", R"({"yes": "Ja"})"},
};

// By default the system language is "C", which names no language and so leads to English.
LocalizationSettings::Options Served(const Texts& texts, std::optional<std::string> systemLanguage = "C") {
    LocalizationSettings::Options options;
    options.folder = "L";
    options.systemLanguage = std::move(systemLanguage);
    // The map is captured by value, because the options outlive this call and callers may pass a
    // temporary. An unknown path gives nullopt, which stands for a missing resource.
    options.loadText = [texts](const std::string& path) -> std::optional<std::string> {
        const auto found = texts.find(path);
        if (found == texts.end()) return std::nullopt;
        return found->second;
    };
    return options;
}

// Asking for the operation is what starts the load, so this both starts and drives it. It returns
// the number of updates used, or the limit if the load never ends, which keeps a held load from
// hanging the test.
int FramesUntilDone(LocalizationSettings& settings, int limit = 1000) {
    const auto operation = settings.SelectedLocaleAsync();
    int frames = 0;
    while (!operation->IsDone() && frames < limit) {
        settings.Update();
        ++frames;
    }
    return frames;
}

TEST(LocalizationSettingsTest, LoadFinishesOverSeveralFramesOnceAsked) {
    LocalizationSettings settings(Served(TWO_LOCALES));
    // These updates must not count: the progress recorded below still begins at 0.
    for (int i = 0; i < 5; ++i) settings.Update();  // nobody asked yet

    const auto initialization = settings.InitializationOperation();
    EXPECT_FALSE(initialization->IsDone());
    EXPECT_EQ(settings.SelectedLocale(), nullptr);
    std::vector<float> progress;
    while (!initialization->IsDone()) {
        progress.push_back(initialization->PercentComplete());
        settings.Update();
    }
    // Four updates finish the load, and the progress is read before each of them, so 1 is not
    // among the values.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(initialization->PercentComplete(), 1.0f);
    EXPECT_EQ(initialization->GetStatus(), LocalizationOperation::Status::SUCCEEDED);
    EXPECT_TRUE(settings.SelectedLocaleAsync()->IsDone());
    ASSERT_NE(settings.SelectedLocale(), nullptr);
    EXPECT_EQ(settings.SelectedLocale()->code, "en");
    EXPECT_EQ(settings.AvailableLocales(), (std::vector<Locale>{{"en", "English"}, {"de", "Deutsch"}}));
}

TEST(LocalizationSettingsTest, TestsCanSlowTheLoadOrHoldItBack) {
    auto slow = Served(TWO_LOCALES);
    slow.framesPerStep = 3;
    LocalizationSettings slowSettings(slow);
    // The load takes four steps, as in the test above; at three frames each that makes 12.
    EXPECT_EQ(FramesUntilDone(slowSettings), 12);

    auto held = Served(TWO_LOCALES);
    held.neverComplete = true;
    LocalizationSettings heldSettings(held);
    EXPECT_EQ(FramesUntilDone(heldSettings, 5000), 5000);
    // A load that is held back also shows no progress, so it looks like one that has not got
    // anywhere yet.
    EXPECT_EQ(heldSettings.SelectedLocaleAsync()->PercentComplete(), 0.0f);
}

TEST(LocalizationSettingsTest, TheRuntimesInstanceLoadsInItsFrames) {
    Testing::TestEngine engine;
    LocalizationSettings& settings = LocalizationSettings::Current();
    EXPECT_EQ(&LocalizationSettings::Current(), &settings);
    // Current hands out the runtime's own instance, so it has to be configured before the
    // operation below is asked for.
    settings.Configure(Served(TWO_LOCALES, "de_DE.UTF-8"));
    const auto operation = settings.SelectedLocaleAsync();

    Testing::LogCapture log;
    // If these empty texts were taken, the load would fail. German being selected at the end shows
    // that the first options stayed in force.
    settings.Configure(Served({}));  // too late: the load has begun
    EXPECT_TRUE(log.Contains(Log::Level::WARNING, "ignored"));

    // Nobody calls Update here: the engine's frames do it. Three of the four steps leave the load
    // unfinished and the next frame completes it.
    engine.StepFrames(3);
    EXPECT_FALSE(operation->IsDone());
    engine.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(settings.SelectedLocale()->code, "de");
}

TEST(LocalizationSettingsTest, StartupLocaleFollowsTheDeviceLanguage) {
    const std::vector<Locale> locales = {{"en", ""}, {"de", ""}, {"pt", ""}, {"pt-BR", ""}};
    const struct {
        std::optional<std::string> language;
        std::string expected;
    } cases[] = {
        {"de_DE.UTF-8", "de"}, {"pt_BR.UTF-8", "pt-BR"}, {"pt_PT@euro", "pt"}, {"fr_FR.UTF-8", "en"},
        {"C", "en"},           {std::nullopt, "en"},
    };
    for (const auto& c : cases) {
        const auto index = LocalizationSettings::StartupLocale(locales, c.language);
        ASSERT_TRUE(index.has_value());
        EXPECT_EQ(locales[*index].code, c.expected) << c.language.value_or("(none)");
    }
    // Without English in the list the first locale is taken, and an empty list gives no index at
    // all.
    EXPECT_EQ(LocalizationSettings::StartupLocale({{"fr", ""}, {"it", ""}}, "C"), 0u);
    EXPECT_EQ(LocalizationSettings::StartupLocale({}, "C"), std::nullopt);
}

TEST(LocalizationSettingsTest, LookupFallsBackToEnglishThenToAMarker) {
    // Austrian German is not offered, so the plain "de" is selected.
    LocalizationSettings settings(Served(TWO_LOCALES, "de_AT.UTF-8"));
    FramesUntilDone(settings);
    ASSERT_EQ(settings.SelectedLocale()->code, "de");
    EXPECT_EQ(settings.GetLocalizedString("yes"), "Ja");
    EXPECT_EQ(settings.GetLocalizedString(LocalizationSettings::DEFAULT_TABLE, "only_en"), "English only");
    EXPECT_EQ(settings.GetLocalizedString("nowhere"), LocalizationSettings::MissingEntry("Strings", "nowhere"));
    // The key exists in the default table, but the fallback goes from one language to another and
    // not from one table to another.
    EXPECT_EQ(settings.GetLocalizedString("Other", "yes"), LocalizationSettings::MissingEntry("Other", "yes"));
}

TEST(LocalizationSettingsTest, SelectingAnotherLocaleAnnouncesTheChangeOnce) {
    LocalizationSettings settings(Served(TWO_LOCALES));
    std::vector<std::string> announced;
    const int first = settings.SelectedLocaleChanged.AddListener([&](const Locale& l) { announced.push_back(l.code); });
    // Declared ahead and captured by reference, since the listener needs its own id, which
    // AddListener returns only later. It removes itself while the announcement is still going
    // round.
    int second = 0;
    second = settings.SelectedLocaleChanged.AddListener([&](const Locale& l) {
        announced.push_back("second " + l.code);
        settings.SelectedLocaleChanged.RemoveListener(second);  // one-shot
    });

    const Locale german{"de", "Deutsch"};
    Testing::LogCapture log;
    settings.SetSelectedLocale(&german);  // before the load: ignored
    EXPECT_TRUE(log.Contains(Log::Level::WARNING, "before the load finished"));
    FramesUntilDone(settings);
    EXPECT_TRUE(announced.empty());  // the startup choice is no change

    // The second call selects what is already selected and must stay silent, so "de" is announced
    // once.
    settings.SetSelectedLocale(settings.GetLocale("de"));
    settings.SetSelectedLocale(settings.GetLocale("de"));
    EXPECT_EQ(settings.GetLocalizedString("yes"), "Ja");
    // French is not offered. Neither this call nor the one with null may clear the choice or
    // announce anything.
    settings.SetSelectedLocale(settings.GetLocale("fr"));
    settings.SetSelectedLocale(nullptr);
    EXPECT_EQ(settings.SelectedLocale()->code, "de");

    settings.SelectedLocaleChanged.RemoveListener(first);
    // This is a real change, but both listeners are gone by now, so the list below has nothing
    // about "en".
    settings.SetSelectedLocale(settings.GetLocale("en"));
    EXPECT_EQ(announced, (std::vector<std::string>{"de", "second de"}));
    EXPECT_EQ(settings.SelectedLocale()->code, "en");
}

TEST(LocalizationSettingsTest, DamagedResourcesAreLoggedAndLeaveWhatCanBeUsed) {
    {
        Testing::LogCapture log;
        LocalizationSettings settings(Served({}));
        FramesUntilDone(settings);
        // A failed load still ends, so whoever waits for it is not left hanging. Lookups then give
        // the marker instead of text.
        EXPECT_EQ(settings.SelectedLocaleAsync()->GetStatus(), LocalizationOperation::Status::FAILED);
        EXPECT_EQ(settings.SelectedLocale(), nullptr);
        EXPECT_TRUE(log.Contains(Log::Level::ERROR, "L/locales is missing"));
        EXPECT_EQ(settings.GetLocalizedString("yes"), LocalizationSettings::MissingEntry("Strings", "yes"));
    }
    Testing::LogCapture log;
    // The locale list has a repeated code, a code that is a number and an entry without a code;
    // these three are dropped. An entry without a name is kept, so "en" and the first "de" remain.
    LocalizationSettings settings(Served(
        {{"L/locales", R"([{"code": "en"}, {"code": "de"}, {"code": "de"}, {"code": 3}, {"name": "x"}])"},
         {"L/en", R"({"yes": "Yes", "count": 3})"},
         {"L/de", R"({"yes": "Ja",)"}},
        "de_DE"));
    FramesUntilDone(settings);
    // One usable locale list is enough for success, even though the German table cannot be read
    // and its texts come from English.
    EXPECT_EQ(settings.SelectedLocaleAsync()->GetStatus(), LocalizationOperation::Status::SUCCEEDED);
    EXPECT_EQ(settings.AvailableLocales().size(), 2u);
    EXPECT_EQ(settings.SelectedLocale()->code, "de");
    EXPECT_EQ(settings.GetLocalizedString("yes"), "Yes");  // the German table is unreadable
    EXPECT_EQ(settings.GetLocalizedString("count"), LocalizationSettings::MissingEntry("Strings", "count"));
    EXPECT_TRUE(log.Contains(Log::Level::ERROR, "L/de is not a JSON object"));
    // The value that is a number is skipped and its key counts as missing. The broken table is
    // logged as an error and so is not among these four.
    EXPECT_EQ(log.Count(Log::Level::WARNING), 4u);  // three locale entries, one value
}

TEST(LocalizationSettingsTest, BuiltInTablesCoverTheNumberNamesAndOnlyKnownKeys) {
    // With loadText left unset the real resources are read, so this test fails when the shipped
    // tables have gaps.
    LocalizationSettings::Options options;
    options.folder = "Ondara/Localization";
    options.systemLanguage = "C";
    LocalizationSettings settings(options);
    FramesUntilDone(settings);
    ASSERT_NE(settings.GetLocale("en"), nullptr);
    ASSERT_NE(settings.GetLocale("de"), nullptr);

    const char* names[] = {"million",       "billion",      "trillion",         "quadrillion",   "Quintillion",
                           "Sextillion",    "Septillion",   "Octillion",        "Nonillion",     "Decillion",
                           "Undecillion",   "Duodecillion", "Tredecillion",     "Quattordecillion",
                           "Quindecillion", "Sexdecillion", "Septendecillion",  "Octodecillion", "Novemdecillion",
                           "Vigintillion",  "Unvigintillion", "Duovigintillion"};
    for (const std::string name : names) {
        // Every name needs a long and a short form. English is the selected language here, so a
        // name missing there shows up as the marker.
        for (const std::string& key : {"numbers_" + name, "numbers_" + name + "_abv"}) {
            EXPECT_NE(settings.GetLocalizedString(key), LocalizationSettings::MissingEntry("Strings", key)) << key;
        }
    }
    // A German key unknown to English would be a typo.
    const auto english = nlohmann::json::parse(*Engine::Resources::LoadText("Ondara/Localization/en"));
    const auto german = nlohmann::json::parse(*Engine::Resources::LoadText("Ondara/Localization/de"));
    // Checked in one direction only: an English key without a German text is allowed, because
    // lookup falls back to English.
    for (const auto& [key, value] : german.items()) EXPECT_TRUE(english.contains(key)) << key;
}

}  // namespace
