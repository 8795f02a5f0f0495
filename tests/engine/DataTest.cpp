#include "Probe.h"
#include "engine/Preferences.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"

#include <fstream>

namespace engine {
namespace {

using DataTest = ProbeTest;

TEST_F(DataTest, ATemplateExtendsAnotherThroughParametersAndNamedChildren) {
    GameData().Provide("templates/base.yaml", R"(
params: {amount: 1, onClick: ~}
Probe: {number: $amount}
Button: {onClick: $onClick}
children: [{name: Inner, at: [1, 2], Probe: {number: 5}}]
)");
    GameData().Provide("templates/derived.yaml", "{use: base, amount: $total, params: {total: 2}, Button: ~}");
    Node& root = Add(R"(
children:
  - {name: A, use: derived, total: 7, Probe: {other: Inner}, children: [{name: Inner, Probe: {number: 6}}]}
  - {name: B, use: base, onClick: [Probe.Add(10), A/Inner.Add(-1)]}
)");
    Probe &a = *root.Child(0).GetComponent<Probe>(), &b = *root.Child(1).GetComponent<Probe>();
    b.GetComponent<Button>()->onClick.Emit();
    EXPECT_EQ(a.number, 7);
    EXPECT_FALSE(a.GetComponent<Button>());
    EXPECT_EQ(a.other->GetNode().Path(), "A/Inner");
    EXPECT_EQ(a.other->GetNode().at, Vec2(1, 2));
    EXPECT_EQ(a.other->number, 5);
    EXPECT_EQ(b.number, 11);
}

TEST_F(DataTest, AMistakeNamesFileLineAndKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"Probe: {numbr: 1}", "numbr: unknown key"},
        {"Probe: {number: 1.5}", "number: expected a whole number"},
        {"Probe: {other: Nobody}", "other: no node named Nobody"},
        {"Probe: {child: nowhere}", "child: no template named nowhere"},
        {"Prob: {}", "Prob: no component"},
        {"Fill: {}", "Fill: `color` is missing"},
        {"Image: {sprite: icons/none}", "sprite: no sprite named"},
        {"Text: {term: common/none}", "term: no term named"},
        {"Button: {onClick: Root.Explode}", "onClick: no action matches"},
        {"name: Again", "name: given twice"},
        {"at: [1, 2}", ""},
    };
    for (const auto& [line, problem] : cases)
        EXPECT_THAT([&] { Add(std::string("name: Root\n") + line); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(std::string(".yaml:2: ") + problem)));
}

TEST_F(DataTest, TextsFollowTheLanguageWhichSurvivesARestart) {
    GameData().Provide("text/t.yaml", R"(left: {en: "{[x]} of {[y]}", es: "{[x]} de {[y]}"})");
    Text& text = *Add("Text: {term: t/left}").GetComponent<Text>();
    text.SetParameter("x", "5");
    Locale().SetLanguage("Spanish (Mexico)");
    Locale().SetLanguage("Klingon");
    EXPECT_EQ(text.GetText(), "5 de {[y]}");
    Restart();
    EXPECT_EQ(Locale().Current().code, "es");
}

TEST_F(DataTest, AFailedCommitIsTriedAgainWhole) {
    struct FullDisk : platform::PreferenceStore {
        platform::PreferenceMap Load() override { return {{"Old", 1}, {"Wrong", "text"}}; }
        void Commit(const platform::PreferenceChanges& changes) override {
            if (full) throw std::runtime_error("disk full");
            commits.push_back(changes);
        }
        bool full = true;
        std::vector<platform::PreferenceChanges> commits;
    } store;
    services.preferences = &store;
    Restart();
    EXPECT_EQ(Prefs().GetInt("Wrong", 4), 4);
    EXPECT_TRUE(log.Contains("Wrong"));

    Prefs().SetInt("Price", 3);
    Frame();
    EXPECT_TRUE(log.Contains("disk full"));
    Prefs().DeleteKey("Old");
    store.full = false;
    Wait(1.1);
    app.reset();
    EXPECT_THAT(store.commits, testing::ElementsAre(platform::PreferenceChanges{{"Old", std::nullopt}, {"Price", 3}}));
}

TEST_F(DataTest, TheStoreIsLookedAfterEachSecondWhileNothingIsWrittenAndAsTheGameLeaves) {
    struct Store : platform::PreferenceStore {
        platform::PreferenceMap Load() override { return {}; }
        void Commit(const platform::PreferenceChanges&) override { ++commits; }
        void LookAfter() override {
            ++looks;
            if (gone) throw std::runtime_error("the folder went");
        }
        int commits = 0, looks = 0;
        bool gone = false;
    } store;
    services.preferences = &store;
    Restart();
    const int before = store.looks;
    Wait(3.05);
    EXPECT_THAT(store.looks - before, testing::AllOf(testing::Ge(3), testing::Le(4)));
    EXPECT_EQ(store.commits, 0);

    // What it cannot put back is not being saved, until it can.
    store.gone = true;
    Wait(1.1);
    EXPECT_TRUE(Prefs().Failing());
    EXPECT_TRUE(log.Contains("the folder went"));
    store.gone = false;
    Wait(1.1);
    EXPECT_FALSE(Prefs().Failing());

    const int looks = store.looks;
    app.reset();
    EXPECT_GT(store.looks, looks);
}

TEST_F(DataTest, TheProfilesSettingsTakeNoAnchorsOrAliases) {
    const std::pair<const char*, int> cases[] = {
        {"appVersion: 2.0.0\nworldTimeHost: &host 'http://a'\n", 2},
        {"appVersion:\n  - &a [x, x, x]\n  - &b [*a, *a, *a]\n  - [*b, *b, *b]\n", 2},
    };
    for (const auto& [settings, line] : cases) {
        std::ofstream(profile.path / "settings.yaml") << settings;
        EXPECT_THAT([&] { Restart(); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fmt::format(
                        "the profile's settings.yaml:{}: anchors (&) and aliases (*) are not taken", line))))
            << settings;
    }
    std::ofstream(profile.path / "settings.yaml") << "appVersion: '2.0.0 & more *'\n";
    Restart();
    EXPECT_EQ(GameData().AllSettings().At("appVersion").Text(), "2.0.0 & more *");
}

} // namespace
} // namespace engine
