/*
 * Checks how YAML becomes nodes and components, and what a DataError says when it cannot. A
 * mistake in a template or node surfaces as an exception out of Add, while the parser's own
 * refusals come straight out of Data::Parse. Expected messages are matched in part, with the line
 * number and key being what matters. Ranged and Listed carry the binding rules under test in their
 * Describe, and have to be registered with Types before a case names them. The later tests change
 * the language, the preference store or the profile's settings, then call Restart so that a new
 * app takes up what was left there.
 */
#include "Probe.h"
#include "engine/Preferences.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"

#include <fstream>

namespace engine {
namespace {

class DataTest : public ProbeTest {
protected:
    /// Adds a root with a component written as each case's fields, which loads unless the case names a problem.
    void ExpectEach(const std::string& component, std::span<const std::pair<const char*, const char*>> cases) {
        for (const auto& [fields, problem] : cases) {
            const auto add = [&] { Add("name: Root\n" + component + ": " + fields); };
            // An empty problem needs its own branch, because HasSubstr of an empty text would
            // match whatever was thrown.
            if (*problem == 0)
                EXPECT_NO_THROW(add()) << fields;
            else
                EXPECT_THAT(add, testing::ThrowsMessage<DataError>(testing::HasSubstr(problem))) << fields;
        }
    }
};

// Follows parameters through two templates and checks that children are merged by name. A passes
// total 7, which derived hands on as amount, so its number is 7. B gives no amount and starts from
// the default 1, and the click adds 10 to make 11.
TEST_F(DataTest, ATemplateExtendsAnotherThroughParametersAndNamedChildren) {
    GameData().Provide("templates/base.yaml", R"(
params: {amount: 1, onClick: ~}
Probe: {number: $amount}
Button: {onClick: $onClick}
children: [{name: Inner, at: [1, 2], Probe: {number: 5}}]
)");
    // Its own parameter total feeds the amount of base, and the null after Button takes away the
    // button that base would have brought.
    GameData().Provide("templates/derived.yaml", "{use: base, amount: $total, params: {total: 2}, Button: ~}");
    // Inner in A names the child that base already has, so it keeps its place of [1, 2] while its
    // number changes from 5 to 6. The click on B then takes it down to 5.
    Node& root = Add(R"(
children:
  - {name: A, use: derived, total: 7, Probe: {other: Inner}, children: [{name: Inner, Probe: {number: 6}}]}
  - {name: B, use: base, onClick: [Probe.Add(10), A/Inner.Add(-1)]}
)");
    Probe &a = *root.Child(0).GetComponent<Probe>(), &b = *root.Child(1).GetComponent<Probe>();
    b.GetComponent<Button>()->onClick.Emit();
    EXPECT_EQ(a.number, 7);
    EXPECT_FALSE(a.GetComponent<Button>());
    // The name Inner was resolved among the nodes under A, although B has a child of the same
    // name.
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

/// Numbers given their ranges where they are bound, as the game's components give them.
struct Ranged : Component {
    /// Stands for one number, as a stat with modifiers does.
    struct Counted {
        void Load(const Data& data) { Read(data.IsMap() ? data.At("baseValue") : data, baseValue); }
        // The range on counted is held against this number, which is also the one that the message
        // quotes.
        float BoundedNumber() const { return baseValue; }
        float baseValue = 0;
    };

    void Describe(Fields& fields) override {
        // The range holds for each number inside a list, map or optional, not just for plain
        // fields. A field that is left out passes, as the row with nothing but health shows.
        fields.AtLeast(0).Optional(NAMED(price, prices, spare, daily, counted));
        // Both parts of the vector have to be above 0, so [1, 0.5] loads and [1, 0] fails on its
        // second part.
        fields.Above(0).Optional(NAMED(scale));
        // Both ends belong to the range: 1 and 100 load, 0 and 101 do not. Being required, health
        // has to appear in each row, or the row would fail for the wrong reason.
        fields.Within(1, 100).Required(NAMED(health));
    }

    std::int64_t price = 0;
    std::vector<int> prices;
    std::optional<double> spare;
    std::map<std::string, int> daily;
    Counted counted;
    Vec2 scale{1};
    float health = 1;
};

TEST_F(DataTest, ANumberOutsideItsRangeFailsAtItsOwnLine) {
    Types().Add<Ranged>();
    // The first row sits on the lower bounds and the second on health's upper one. The block rows
    // put the bad number below its key, so that a message giving the key's line would not match.
    // An item in a list is reported under the list's key, a value in a map under its own key, here
    // b.
    const std::pair<const char*, const char*> cases[] = {
        {"{health: 1, price: 0, prices: [0, 5], spare: 0, daily: {a: 0}, counted: 0, scale: [1, 0.5]}", ""},
        {"{health: 100}", ""},
        {"{health: 1, price: -1}", ".yaml:2: price: must be at least 0, not -1"},
        {"\n  health: 1\n  prices:\n    - 1\n    - -3", ".yaml:6: prices: must be at least 0, not -3"},
        {"{health: 1, spare: -0.5}", ".yaml:2: spare: must be at least 0, not -0.5"},
        {"\n  health: 1\n  daily:\n    a: 1\n    b: -2", ".yaml:6: b: must be at least 0, not -2"},
        {"{health: 1, counted: -4}", ".yaml:2: counted: must be at least 0, not -4"},
        {"\n  health: 1\n  counted:\n    baseValue: -4", ".yaml:5: counted: must be at least 0, not -4"},
        {"{health: 1, scale: [1, 0]}", ".yaml:2: scale: must be above 0, not 0"},
        {"{health: 101}", ".yaml:2: health: must be at least 1 and at most 100, not 101"},
        {"{health: 0}", ".yaml:2: health: must be at least 1 and at most 100, not 0"},
    };
    ExpectEach("Ranged", cases);
}

/// A list keyed by ids, and places in another list, as the game's controllers bind them.
struct Listed : Component {
    struct Entry {
        void Describe(Fields& fields) { fields.Required(NAMED(id)); }
        std::string id;
    };

    void Describe(Fields& fields) override {
        // Ids are compared within one container. The first row of the test uses a and b in both
        // entries and byName, and loads.
        fields.Unique().Optional(NAMED(entries, byName));
        fields.Optional(NAMED(tabs));
        // Ties both fields to the length of tabs: with three tabs the places are 0 to 2. When tabs
        // is empty or left out, even 0 is refused, with a message of its own.
        fields.Into(NAMED(tabs)).Optional(NAMED(current, picks));
    }

    std::vector<Entry> entries;
    std::map<std::string, Entry> byName;
    std::vector<std::string> tabs;
    Index current;
    std::vector<Index> picks;
};

TEST_F(DataTest, ASecondEntryOfAnIdFailsAtItsLineNamingTheFirst) {
    Types().Add<Listed>();
    const std::pair<const char*, const char*> cases[] = {
        {"{entries: [{id: a}, {id: b}], byName: {x: {id: a}, y: {id: b}}}", ""},
        {"\n  entries:\n    - {id: a}\n    - {id: b}\n    - {id: a}", ".yaml:6: id: a is taken already, at "},
        {"\n  byName:\n    x: {id: a}\n    y:\n      id: a", ".yaml:6: id: a is taken already, at "},
    };
    ExpectEach("Listed", cases);
    EXPECT_THAT([&] { Add("name: Root\nListed:\n  entries:\n    - {id: a}\n    - {id: a}"); },
                testing::ThrowsMessage<DataError>(testing::ContainsRegex(
                    R"(test[0-9]+\.yaml:5: id: a is taken already, at templates/test[0-9]+\.yaml:4$)")));
}

TEST_F(DataTest, AnIndexOutsideItsListFailsAtItsOwnLine) {
    Types().Add<Listed>();
    const std::pair<const char*, const char*> cases[] = {
        {"{tabs: [a, b, c], current: 2, picks: [0, 1, 2]}", ""},
        {"{tabs: [a], current: 0}", ""},
        {"{tabs: [a, b, c], current: 3}", ".yaml:2: current: must be a place among the 3 of tabs (0 to 2) at "},
        {"{tabs: [a, b, c], current: -1}", ".yaml:2: current: must be a place among the 3 of tabs (0 to 2) at "},
        {"\n  tabs: [a, b]\n  picks:\n    - 1\n    - 2", ".yaml:6: picks: must be a place among the 2 of tabs"},
        {"{tabs: [], current: 0}", ".yaml:2: current: tabs has no places"},
        {"{current: 0}", ".yaml:2: current: tabs has no places"},
    };
    ExpectEach("Listed", cases);
}

// A value that fails deep inside a template is reported where the scene gave it and under the
// parameter's name there, not under the template's key such as health or price.
TEST_F(DataTest, AValueThatAParameterGaveIsNamedAsItsAuthorWroteIt) {
    Types().Add<Ranged>();
    GameData().Provide("templates/ranged.yaml", R"(
params: {cost: 0, vigour: 1, might: 0}
Ranged: {health: $vigour, price: $cost, counted: {baseValue: $might}}
)");
    // Adds a second hop: weight becomes cost, which becomes price. The message still has to say
    // weight, the word used in the node.
    GameData().Provide("templates/heavy.yaml", "{use: ranged, cost: $weight, params: {weight: 3}}");
    const std::pair<const char*, const char*> cases[] = {
        {"{use: ranged, vigour: lots}", ".yaml:3: vigour: expected a number, not \"lots\""},
        {"{use: ranged, cost: x}", ".yaml:3: cost: expected a whole number, not \"x\""},
        {"{use: ranged, might: [1]}", ".yaml:3: might: expected a single value"},
        {"{use: ranged, might: -1}", ".yaml:3: might: must be at least 0, not -1"},
        {"{use: heavy, weight: x}", ".yaml:3: weight: expected a whole number, not \"x\""},
        {"{use: heavy, weight: -2}", ".yaml:3: weight: must be at least 0, not -2"},
    };
    for (const auto& [node, problem] : cases)
        EXPECT_THAT([&] { Add(std::string("name: Root\nchildren:\n  - ") + node); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(problem)))
            << node;
}

TEST_F(DataTest, AFileThatDoesNotReadSaysWhyAtItsLine) {
    // The texts are std::string because the row of 2000 nested brackets is put together at run
    // time. The rows marked as not text hold a control character or bytes that UTF-8 does not
    // allow.
    const std::pair<std::string, const char*> cases[] = {
        {"a: 1\nb: &x [1]\n", "f.yaml:2: anchors (&) and aliases (*) are not taken"},
        {"a: 1\nb: *x\n", "f.yaml:2: not read as YAML"},
        {"a: 1\n---\na: 2\n", "f.yaml:2: a second document"},
        {"a: " + std::string(2000, '[') + std::string(2000, ']'), "f.yaml:1: nested too deeply"},
        {"a: 1\nb: \"\x01\"\n", "f.yaml:2: not text"},
        {"a: 1\nb: \xff\xfe\n", "f.yaml:2: not text"},
        {"a:\n\tb: 1\n", "f.yaml:2: a tab in the indent"},
        {"a: 1\nb: \"c:\\d\"\n", "f.yaml:2: \\d is no escape in double quotes"},
        {"a: {b: 1\n", "f.yaml:2: a { or [ that is not closed"},
        {"a: 1\na: 2\n", "f.yaml:2: a: given twice"},
        {"{[a]: 1}\n", "f.yaml:1: a key must be a plain word"},
        {"# notes\ra: 1\rb: 2\r", "f.yaml:1: a line ends in a carriage return alone"},
        {"a: 1\r\nb: 2\rc: 3\r\n", "f.yaml:2: a line ends in a carriage return alone"},
        {"a: 1\nb: \"open\nc: 3\n", "f.yaml:2: a double quote that is not closed"},
        {"a: 1\nb: 'it''s\nc: 3\n", "f.yaml:2: a single quote that is not closed"},
        {"a: [1, \"x\\\"]\n", "f.yaml:1: a double quote that is not closed"},
        {"a: 1\nb: \"\xed\xa0\x80\"\n", "f.yaml:2: not text"},
        {"a: 1\nb: \xe0\x80\xaf\n", "f.yaml:2: not text"},
        {"a: 1\nb: \xf4\x90\x80\x80\n", "f.yaml:2: not text"},
        {"a: 1\nb: 2\n- gem\n", "f.yaml:3: a list's item among keys with values"},
        {"a: 1\ntitle: 'it's'\n", "f.yaml:2: the text goes on after its closing quote"},
        {"a: 1\nb: @x\n", "f.yaml:2: @ and ` cannot begin a value"},
        {"- a\nb: 1\n", "f.yaml:2: this line does not go on the list above it"},
        {"a:\n  - 1\n  b: 2\n", "f.yaml:3: out of place among the keys above it"},
    };
    // Parses directly, without a node, so that the messages carry the plain name f.yaml and count
    // lines from the text's own beginning.
    for (const auto& [text, problem] : cases)
        EXPECT_THAT([&] { Data::Parse(text, "f.yaml"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(problem)))
            << text;
    // A lone word parses well. It fails when its entries are asked for, and the message can still
    // give the line because the Data keeps it.
    const Data word = Data::Parse("coins\n", "f.yaml");
    EXPECT_THAT([&] { word.Entries(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(
                                             "f.yaml:1: expected keys with values, not the single value \"coins\"")));
    const Data plain = Data::Parse("# none\na: 'x & *y'\nb: [1, ~, {c: \"\\u00e9\"}]\nd:\n", "f.yaml");
    EXPECT_EQ(plain.At("a").Text(), "x & *y");
    EXPECT_EQ(plain.At("a").line, 2);
    EXPECT_TRUE(plain.At("b").items[1].IsNull());
    EXPECT_EQ(plain.At("b").items[2].At("c").Text(), "\xc3\xa9");
    EXPECT_TRUE(plain.At("d").IsNull());
    const Data spread =
        Data::Parse("a: \"one\r\n  two\"\r\nb: 'it''s'\r\nc: \xed\x9f\xbf \xf4\x8f\xbf\xbf\r\n", "f.yaml");
    EXPECT_EQ(spread.At("a").Text(), "one two");
    EXPECT_EQ(spread.At("b").Text(), "it's");
    EXPECT_EQ(spread.At("c").line, 4);
}

TEST_F(DataTest, TextsFollowTheLanguageWhichSurvivesARestart) {
    GameData().Provide("text/t.yaml", R"(left: {en: "{[x]} of {[y]}", es: "{[x]} de {[y]}"})");
    Text& text = *Add("Text: {term: t/left}").GetComponent<Text>();
    // The parameter y is never given, so its placeholder has to stay in the text as written.
    text.SetParameter("x", "5");
    Locale().SetLanguage("Spanish (Mexico)");
    // An unknown language changes nothing, so the Spanish chosen one line earlier stays, and is
    // what the restarted app reports.
    Locale().SetLanguage("Klingon");
    EXPECT_EQ(text.GetText(), "5 de {[y]}");
    Restart();
    EXPECT_EQ(Locale().Current().code, "es");
}

TEST_F(DataTest, AFailedCommitIsTriedAgainWhole) {
    struct FullDisk : platform::PreferenceStore {
        // Wrong holds a text where the test asks for a whole number. GetInt then returns the
        // fallback 4 and the log names the key.
        platform::PreferenceMap Load() override { return {{"Old", 1}, {"Wrong", "text"}}; }
        void Commit(const platform::PreferenceChanges& changes) override {
            // Throws before anything is recorded, so commits lists just the ones that went
            // through.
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
    // This change comes after the failed commit and has to join the one still waiting, instead of
    // replacing it.
    Prefs().DeleteKey("Old");
    store.full = false;
    Wait(1.1);
    // Ends the app while the store it points to is still in scope, and before the commits are
    // compared.
    app.reset();
    // Exactly one commit is expected, with both changes in it; the empty value for Old marks its
    // deletion.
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
    // The wait may begin anywhere between two looks, so 3.05 seconds can hold three or four of
    // them.
    EXPECT_THAT(store.looks - before, testing::AllOf(testing::Ge(3), testing::Le(4)));
    EXPECT_EQ(store.commits, 0);

    // What it cannot put back is not being saved, until it can.
    store.gone = true;
    // A little over a second, so that at least one look falls within the wait.
    Wait(1.1);
    EXPECT_TRUE(Prefs().Failing());
    EXPECT_TRUE(log.Contains("the folder went"));
    store.gone = false;
    Wait(1.1);
    EXPECT_FALSE(Prefs().Failing());

    const int looks = store.looks;
    // The store works again by now, and the count has to rise once more as the app goes, without a
    // wait.
    app.reset();
    EXPECT_GT(store.looks, looks);
}

TEST_F(DataTest, TheProfilesSettingsTakeNoAnchorsOrAliasesNorWhatLeavesTheRestUnread) {
    const std::pair<const char*, int> cases[] = {
        {"appVersion: 2.0.0\nworldTimeHost: &host 'http://a'\n", 2},
        {"appVersion:\n  - &a [x, x, x]\n  - &b [*a, *a, *a]\n  - [*b, *b, *b]\n", 2},
    };
    for (const auto& [settings, line] : cases) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before Restart reads it.
        std::ofstream(profile.path / "settings.yaml") << settings;
        EXPECT_THAT([&] { Restart(); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fmt::format(
                        "the profile's settings.yaml:{}: anchors (&) and aliases (*) are not taken", line))))
            << settings;
    }
    // What would leave the rest of the file unread is refused at its line, so that nothing after it goes unchecked.
    for (const char* unread : {"# mine\rstandIns:\r  latency: -5\r", "appVersion: \"2.0\nstandIns:\n  latency: -5\n"}) {
        std::ofstream(profile.path / "settings.yaml") << unread;
        EXPECT_THAT([&] { Restart(); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith("the profile's settings.yaml:1: ")))
            << unread;
    }
    // Quoted, the same two characters are plain text, so the refusal depends on the syntax and not
    // on their mere presence.
    std::ofstream(profile.path / "settings.yaml") << "appVersion: '2.0.0 & more *'\n";
    Restart();
    EXPECT_EQ(GameData().AllSettings().At("appVersion").Text(), "2.0.0 & more *");
}

} // namespace
} // namespace engine
