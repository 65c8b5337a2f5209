/*
 * Runs the localization layer as a whole on a test engine: the manager and its key store, with
 * text components, language rows and the refresher around them. A language change begins at a row
 * or at the manager, reaches the selected locale and the stored code, and a refresh then brings
 * component texts, popups and prices in line. Initialize() has to come before lookups, since until
 * then GetText gives empty strings and components leave their texts alone. The parameterized tests
 * at the end start with a language code already stored.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizationSettings.h"
#include "Engine/Localization/TitleCase.h"
#include "Engine/UI/UIText.h"
#include "Foundation/Localization/Display/LocalizationComponent.h"
#include "Foundation/Localization/Display/LocalizationItemDisplay.h"
#include "Foundation/Localization/LocalizationFacade.h"
#include "Foundation/Localization/LocalizationManager.h"
#include "Foundation/Localization/LocalizationUIManager.h"
#include "Foundation/Storage/LocalData.h"
#include "Foundation/Storage/LocalDatabase.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Ondara::Localization {
namespace {

using Display::LocalizationComponent;
using Display::LocalizationItemDisplay;
using Engine::GameObject;
using Engine::Localization::LocalizationSettings;
using Storage::LocalData;
using Storage::LocalDatabase;

// The game's own tables, a key store and the manager, as the loading scene has them.
class LocalizationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The code has to be in the preferences before the components exist, so that they find it
        // when they start. Without a stored value this is a first start.
        if (stored) engine.preferences().SetString("language", *stored);
        GameObject::Create("LocalDatabase")->AddComponent<LocalDatabase>();
        manager = GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    }

    void Initialize() { ASSERT_TRUE(engine.RunUntil([this] { return manager->IsInitialized(); }, 5)); }

    std::string Selected() const {
        const auto* locale = LocalizationSettings::Current().SelectedLocale();
        return locale != nullptr ? locale->code : "";
    }

    // Puts the text and the component on the same object, which is where the component finds the
    // text it writes to. The component comes back through the pointer, the text as the result.
    Engine::UIText* TextWithComponent(const std::string& name, LocalizationComponent** component) {
        auto* object = GameObject::Create(name);
        auto* text = object->AddComponent<Engine::UIText>();
        *component = object->AddComponent<LocalizationComponent>();
        return text;
    }

    // Language code to start with; it has to be set before SetUp runs. Left empty, nothing is
    // written to the preferences.
    std::optional<std::string> stored;
    Testing::TestEngine engine;
    LocalizationManager* manager = nullptr;
};

TEST_F(LocalizationManagerTest, TextsAskedForBeforeInitializationAreEmptyWithOneWarningEach) {
    Testing::LogCapture log;
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_EQ(manager->GetText("yes"), "");
    EXPECT_EQ(LocalizationFacade::GetText(WordIDs::yes), "");
    int warnings = 0;
    // The comparison adds 1 for each line with exactly this text, so other log output does not
    // disturb the count. Two are expected: one from the manager, one through the facade.
    for (const auto& line : log.Lines()) warnings += line.text == LocalizationManager::NOT_INITIALIZED;
    EXPECT_EQ(warnings, 2);

    Initialize();
    EXPECT_EQ(manager->GetText("yes"), "Yes");
    // The enumerator ends in an underscore because "and" is an operator token in C++; the text it
    // stands for has none.
    EXPECT_EQ(LocalizationFacade::GetText(WordIDs::and_), "and");
}

TEST_F(LocalizationManagerTest, AComponentShowsItsTextKeyBeforeItsWordIdAndCapitalizesOnRequest) {
    LocalizationComponent* both = nullptr;
    Engine::UIText* bothText = TextWithComponent("Both", &both);
    // With both set the text key wins: "time_sec" gives "sec", and the word id is not used.
    both->wordIdText = "time_sec";
    both->wordID = WordIDs::warning_colony;
    LocalizationComponent* blank = nullptr;
    Engine::UIText* blankText = TextWithComponent("Blank", &blank);
    // A key of nothing but spaces counts as no key, so the word id decides here.
    blank->wordIdText = "  ";
    blank->wordID = WordIDs::turret_forever;  // "ACTIVE FOREVER"
    blank->isCapitalized = true;
    // A marker in both texts shows whether a component writes before the manager is ready; an
    // empty text could not be told from an empty lookup.
    bothText->text = blankText->text = "unchanged";

    engine.StepFrames(1);
    EXPECT_EQ(bothText->text, "unchanged") << "a component waits for initialization";
    Initialize();
    engine.StepFrames(1);
    EXPECT_EQ(bothText->text, "sec");
    EXPECT_EQ(blankText->text, "Active Forever");
}

// The locale matters as much as the text: by general rules IJSSEL would become "Ijssel". Japanese
// has no letter case, so its text passes through unchanged.
TEST(TitleCaseTest, LowersThenRaisesTheFirstLetterOfEachWordByLanguage) {
    const struct {
        const char* text;
        const char* locale;
        const char* expected;
    } cases[] = {
        {"HELLO WORLD", "en", "Hello World"},
        {"МЕТЕОРНАЯ ТУРЕЛЬ", "ru", "Метеорная Турель"},
        {"ÜBER UNS", "de", "Über Uns"},
        {"IJSSEL", "nl", "IJssel"},  // a digraph only Dutch rules keep together
        {"隕石タレット", "ja", "隕石タレット"},
        {"", "ko", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Engine::Localization::ToTitleCase(c.text, c.locale), c.expected) << c.text;
}

TEST_F(LocalizationManagerTest, ChangingTheLanguageStoresItMovesTheCheckAndRefreshesEverything) {
    Initialize();
    EXPECT_FALSE(LocalDatabase::Instance->HasData(LocalData::Language)) << "a first start stores no language";
    EXPECT_EQ(Selected(), "en");

    auto* refresher = GameObject::Create("LocalizationUIManager")->AddComponent<LocalizationUIManager>();
    std::vector<std::string> popups;
    // Each popup notes its name, so the list shows both how often a refresh reached the popups and
    // in which order.
    refresher->popupRefreshers = {[&] { popups.push_back("research"); }, [&] { popups.push_back("epic"); },
                                  [&] { popups.push_back("colonies"); }};
    int prices = 0;
    // The shop reports ready at once, and the counter shows how often the prices were updated.
    refresher->shopReady = [] { return true; };
    refresher->updatePriceTexts = [&] { ++prices; };

    std::map<std::string, LocalizationItemDisplay*> rows;
    for (const char* code : {"en", "ru", "ja"}) {
        auto* row = GameObject::Create(std::string("Row_") + code)->AddComponent<LocalizationItemDisplay>();
        // Despite its name, this field holds the locale code that the row selects, not a name to
        // display.
        row->languageName = code;
        row->checkImage = GameObject::Create(std::string("Check_") + code);
        rows[code] = row;
    }
    LocalizationComponent* keyed = nullptr;
    Engine::UIText* keyedText = TextWithComponent("Keyed", &keyed);
    keyed->wordID = WordIDs::settings_main_language;
    // A text set by its display, which no key names: a refresh leaves it alone.
    auto* written = GameObject::Create("Written")->AddComponent<Engine::UIText>();
    written->text = LocalizationFacade::GetText("menu_research");
    engine.StepFrames(2);
    EXPECT_TRUE(rows["en"]->checkImage.Get()->activeSelf());
    EXPECT_FALSE(rows["ru"]->checkImage.Get()->activeSelf());

    // One call on the row has to move everything checked below: the locale, the stored code, both
    // check marks and the keyed text.
    rows["ru"]->SetLanguage();
    engine.StepFrames(2);

    EXPECT_EQ(Selected(), "ru");
    // The database and the preferences are read separately, which shows that the change has got
    // through to the preferences and is there for the next start.
    EXPECT_EQ(LocalDatabase::Instance->GetString(LocalData::Language), "ru");
    EXPECT_EQ(engine.preferences().GetString("language"), "ru");
    EXPECT_FALSE(rows["en"]->checkImage.Get()->activeSelf());
    EXPECT_TRUE(rows["ru"]->checkImage.Get()->activeSelf());
    EXPECT_EQ(keyedText->text, "Язык");
    EXPECT_EQ(written->text, "Research");
    // A lookup after the change answers in the new language right away; only texts already on
    // screen need a refresh.
    EXPECT_EQ(LocalizationFacade::GetText("yes"), "Да");
    // Two refreshes per change (the package's notice and the change itself), each complete.
    EXPECT_EQ(refresher->CompletedRefreshes(), 2);
    // Three popups times two refreshes make six entries. A refresh broken off halfway would leave
    // a gap in this sequence.
    EXPECT_EQ(popups, (std::vector<std::string>{"research", "epic", "colonies", "research", "epic", "colonies"}));
    EXPECT_EQ(prices, 2);

    // A second change, away from a language that is not the default, shows that the check mark
    // leaves whichever row had it.
    rows["ja"]->SetLanguage();
    engine.StepFrames(2);
    EXPECT_EQ(keyedText->text, "言語");
    EXPECT_TRUE(rows["ja"]->checkImage.Get()->activeSelf());
    EXPECT_FALSE(rows["ru"]->checkImage.Get()->activeSelf());
}

TEST_F(LocalizationManagerTest, ARefreshWaitingForItsManagersEndsWithItsOwner) {
    Initialize();
    auto* refresher = GameObject::Create("LocalizationUIManager")->AddComponent<LocalizationUIManager>();
    refresher->popupOwnersReady = [] { return false; };  // they never come
    // This starts a refresh that keeps waiting for the popup owners, so the count of completed
    // ones stays at 0.
    manager->ChangeLanguage("de");
    engine.StepFrames(3);
    EXPECT_EQ(refresher->CompletedRefreshes(), 0);
    Engine::Destroy(refresher->gameObject());
    engine.StepFrames(3);  // the waits end with their owner instead of polling a dead object
    // The instance pointer has to be cleared along with the object, since the language change that
    // follows runs without a refresher.
    EXPECT_EQ(LocalizationUIManager::Instance, nullptr);
    manager->ChangeLanguage("en");  // no refresher: nothing to refresh, nothing fails
    engine.StepFrames(2);
    EXPECT_EQ(Selected(), "en");
}

// Each parameter pairs the code found in the store with the locale that should be selected from
// it.
class StoredLanguageTest : public LocalizationManagerTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which copies the code into the preferences and
        // creates the components. Set afterwards, it would have no effect on the start.
        stored = GetParam().first;
        LocalizationManagerTest::SetUp();
    }
};

TEST_P(StoredLanguageTest, AStoredCodeSelectsItsLocaleAndAnUnknownOneKeepsTheDefault) {
    Testing::LogCapture log;
    Initialize();
    EXPECT_EQ(Selected(), GetParam().second);
    // Falling back does not overwrite the store: after a start with "xx" English is selected, but
    // "xx" is still what is stored.
    EXPECT_EQ(LocalDatabase::Instance->GetString(LocalData::Language), GetParam().first) << "the stored code is left as it was";
}

// The first two codes are known locales and select themselves; "xx" is not one, so English stays
// selected.
INSTANTIATE_TEST_SUITE_P(Codes, StoredLanguageTest,
                         ::testing::Values(std::pair{"ko", "ko"}, std::pair{"zh-Hans", "zh-Hans"}, std::pair{"xx", "en"},
                                           std::pair{"", "en"}));

}  // namespace
}  // namespace Ondara::Localization
