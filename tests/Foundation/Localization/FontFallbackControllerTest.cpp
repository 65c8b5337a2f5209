/*
 * Checks how fallback fonts are matched to the game's fonts and how they are loaded. The first two
 * tests keep the controller inactive and hand AttachFallbacks a list of fonts, so that order,
 * weight, style and gaps can be checked exactly. The last one lets activation start the loading,
 * with a record reader answering for each address, and follows the result until the controller is
 * disabled and enabled again. Results are read from the fallbackFontAssetTable of the target
 * fonts.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "Engine/Core/GameObject.h"
#include "Engine/Fonts/FontLibrary.h"
#include "Engine/Text/TextUtil.h"
#include "Foundation/Localization/FontFallbackController.h"
#include "support/SourcePaths.h"
#include "support/TestEngine.h"

namespace Ondara {
namespace {

using Controller = FontFallbackController;
using Reference = Controller::FontReference;
using Weight = Reference::Weight;
using Lang = Reference::Lang;

std::vector<std::string> Names(const Engine::FontAsset& font) {
    std::vector<std::string> names;
    for (const Engine::FontAsset* fallback : font.fallbackFontAssetTable) names.push_back(fallback->name);
    return names;
}

// The file name is what ties a reference to a loaded font: it has to equal the asset's name. The
// asset reference is the address to load from.
Reference Ref(Lang lang, Weight weight, const std::string& name) {
    Reference reference;
    reference.lang = lang;
    reference.weight = weight;
    reference.assetReference = "Fonts/" + name;
    reference.fileName = name;
    return reference;
}

// The matching on its own, over loaded fonts made here.
class FontMatchingTest : public ::testing::Test {
protected:
    // Hands out a pointer into the deque, whose elements stay in place while emplace_back adds
    // more. A vector could move them and leave the earlier pointers dangling.
    Engine::FontAsset* Loaded(const std::string& name) {
        Engine::FontAsset& asset = assets.emplace_back();
        asset.name = name;
        return &asset;
    }

    Testing::TestEngine engine;
    std::deque<Engine::FontAsset> assets;
};

TEST_F(FontMatchingTest, ThreeMatchedFallbacksGetTheRussianRegularAndAFontWithoutMatchesTheFourRegulars) {
    auto* object = Engine::GameObject::Create("Fonts");
    object->SetActive(false);  // the matching is driven by hand here
    auto* controller = object->AddComponent<Controller>();
    controller->fontReferences = {Ref(Lang::Korean, Weight::W400, "KR-Regular"), Ref(Lang::Japanese, Weight::W400, "JP-Regular"),
                                  Ref(Lang::Chinese, Weight::W400, "SC-Regular"), Ref(Lang::Korean, Weight::W700, "KR-Bold")};
    Engine::FontAsset regular, bold, italic, thin;
    controller->fonts = {{Weight::W400, false, &regular}, {Weight::W700, false, &bold}, {Weight::W400, true, &italic},
                         {Weight::W100, false, &thin}};
    // For the regular font the references match entries 0, 2 and 4. The Russian name occurs twice,
    // at 5 and 8, to show which of the two is taken.
    const std::vector<Engine::FontAsset*> loaded = {
        Loaded("JP-Regular"), Loaded(Controller::KOREAN_REGULAR), Loaded("KR-Regular"), Loaded(Controller::JAPANESE_REGULAR),
        Loaded("SC-Regular"), Loaded(Controller::RUSSIAN_REGULAR), Loaded(Controller::CHINESE_REGULAR), Loaded("KR-Bold"),
        Loaded(Controller::RUSSIAN_REGULAR)};
    controller->AttachFallbacks(loaded);

    EXPECT_TRUE(controller->IsInitialized());
    // Matched in load order, not reference order; then the first Russian regular.
    EXPECT_EQ(Names(regular), (std::vector<std::string>{"JP-Regular", "KR-Regular", "SC-Regular", Controller::RUSSIAN_REGULAR}));
    // Both Russian entries have the same name, so only comparing pointers tells the first from the
    // second.
    EXPECT_EQ(regular.fallbackFontAssetTable[3], loaded[5]);
    EXPECT_EQ(Names(bold), (std::vector<std::string>{"KR-Bold"})) << "one match: left as it is";
    // This order is fixed and does not follow the load order, where the Korean regular comes first
    // (entry 1) and the Chinese one last (entry 6).
    const std::vector<std::string> regulars = {Controller::RUSSIAN_REGULAR, Controller::CHINESE_REGULAR,
                                               Controller::JAPANESE_REGULAR, Controller::KOREAN_REGULAR};
    EXPECT_EQ(Names(italic), regulars) << "style counts: no italic reference";
    EXPECT_EQ(Names(thin), regulars);
}

TEST_F(FontMatchingTest, AMissingRegularIsLeftOutAndAFontWithoutAssetIsSkipped) {
    auto* object = Engine::GameObject::Create("Fonts");
    object->SetActive(false);
    auto* controller = object->AddComponent<Controller>();
    Engine::FontAsset regular;
    controller->fonts = {{Weight::W400, false, &regular}, {Weight::W700, false, nullptr}};
    // Without references the font falls back on the regulars. The missing Russian and Chinese ones
    // leave no null in the table, and neither the null in the loaded list nor the null target font
    // stops the matching.
    controller->AttachFallbacks({Loaded(Controller::JAPANESE_REGULAR), nullptr, Loaded(Controller::KOREAN_REGULAR)});
    EXPECT_EQ(Names(regular), (std::vector<std::string>{Controller::JAPANESE_REGULAR, Controller::KOREAN_REGULAR}));
}

TEST(FontFallbackControllerTest, LoadsOnceByAddressAndDisablingClearsTheFallbacksForGood) {
    Testing::TestEngine engine;
    Engine::FontLibrary& library = Engine::FontLibrary::Current();
    // The second path of the Russian record exists but is a directory, so it gives no font file
    // either.
    const std::map<std::string, std::string> records = {
        {"Fonts/ru", R"({"name": "NotoSans-Regular (Russian) SDF", "files": ["/nonexistent/a.ttf", "/"], "face": 0})"},
        // Any existing file stands in for the font: nothing draws with it here.
        {"Fonts/jp", Engine::Text::Concat({R"({"name": "NotoSansJP-Regular SDF", "files": [")",
                                             (Testing::ResourceDir() / "Ondara/Fonts/NotoSansJP-Regular.json").string(),
                                             R"("], "face": 0})"})},
        {"Fonts/broken", "not json"},
    };
    // The reader keeps its own copy of the map, so it does not depend on the local variable. An
    // empty optional means that the address has no record.
    library.SetRecordReader([records](const std::string& address) -> std::optional<std::string> {
        const auto found = records.find(address);
        if (found == records.end()) return std::nullopt;
        return found->second;
    });
    auto* object = Engine::GameObject::Create("FontFallbackController");
    // Kept inactive until the references and fonts below are filled in, because activation starts
    // the loading that uses them.
    object->SetActive(false);
    auto* controller = object->AddComponent<Controller>();
    for (const char* address : {"Fonts/ru", "Fonts/jp", "Fonts/broken", "Fonts/absent", "Fonts/jp"}) {
        // Only the two references to Fonts/jp carry the name found in their record. The others
        // keep their address as file name, which no loaded font is called.
        const std::string name = std::string(address) == "Fonts/jp" ? "NotoSansJP-Regular SDF" : address;
        Reference reference = Ref(Lang::Japanese, Weight::W400, name);
        reference.assetReference = address;
        controller->fontReferences.push_back(reference);
    }
    controller->fonts = {{Weight::W400, false, &library.Regular()}};
    object->SetActive(true);

    // Activation only starts the loading; it is completed in later frames, so callers have to wait
    // for IsInitialized.
    EXPECT_FALSE(controller->IsInitialized());
    ASSERT_TRUE(engine.RunUntil([controller] { return controller->IsInitialized(); }, 1));
    // The Russian record names no installed file, the broken and absent ones nothing: one font loads, and
    // it matches the two references naming it (the same address twice loads once).
    EXPECT_EQ(Names(library.Regular()), (std::vector<std::string>{"NotoSansJP-Regular SDF", "NotoSansJP-Regular SDF"}));

    object->SetActive(false);
    EXPECT_TRUE(library.Regular().fallbackFontAssetTable.empty());
    object->SetActive(true);
    // A few frames give a second load the time to show up, if enabling started one.
    engine.StepFrames(5);
    EXPECT_TRUE(library.Regular().fallbackFontAssetTable.empty()) << "fonts load once, at creation";
}

}  // namespace
}  // namespace Ondara
