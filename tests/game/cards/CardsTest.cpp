/*
 * Drives the card pages by script, and in places calls the cards themselves, to check how copies,
 * stars, levels, slots and bonuses behave. A test writes its save as script lines, starts the game
 * on it, taps through the pages, then compares saved values, texts and button states. Copies count
 * towards a skill card's stars or a stat card's level, while potions pay for a skill card's level.
 */
#include "game/campaign/Timeline.h"
#include "game/cards/CardSystemController.h"
#include "game/cards/SkillCardController.h"
#include "game/cards/StatCard.h"
#include "game/core/DataController.h"
#include "game/units/Ally.h"
#include "playtest/Screen.h"
#include "support/GameTest.h"

namespace game {
namespace {

class CardsTest : public support::GameTest {
protected:
    // The two fixed lines go first and `save` after them, all before StartGame, so the pages open
    // on the saved cards.
    void OpenCards(const std::string& save) {
        Play("set Current_Age 2\nset Number_Of_Time_Play_Battle 9\n" + save);
        StartGame();
        Play("tap CardsTab");
    }
    void OpenSkills(const std::string& save) {
        OpenCards(save);
        Play("tap SkillCardsSubTab");
    }
    // The waits let the card's popup, then the slot popup, come up before the next tap.
    void Equip(const std::string& card, const std::string& slot) {
        Play("tap " + card + "\nwait 0.6\ntap EquipButton\nwait 1\ntap ChangeSkillSlotPopup/Panel/Slots/" + slot +
             "\nwait 0.5");
    }
    static bool IsOn(const std::string& button) { return NodeNamed(button).GetComponent<Button>()->IsInteractable(); }
};

TEST_F(CardsTest, TheFirstCopyOpensACardAndThosePastTheLastPayItsReward) {
    StartGame();
    auto& card = LoadAsset<SkillCard>("skill_cards/demon_aura"); // Its stars take 10 copies.
    card.Add(0, nullptr, nullptr, {}, "");
    EXPECT_FALSE(card.Opened());
    card.Add(1, nullptr, nullptr, {}, "");
    Play("expect Demon_Aura_Skill_Card_Opened 1");
    EXPECT_EQ(card.Quantity(), 0);
    // The card is open and holds 0 of the 10 copies its stars take, so 12 more fill it to 10 and
    // the last 2 are paid out as its alternative reward.
    card.Add(12, nullptr, nullptr, {}, "");
    Play("expect Demon_Aura_Skill_Card_Amount 10");
    EXPECT_EQ(card.alternativeReward.item->Quantity(), 2 * card.alternativeReward.Amount());
}

TEST_F(CardsTest, TheBonusesThatAnUpgradeRaisesLeaveTheCountersTheHeadingAndThePopupsTitleClear) {
    OpenCards("set Club_Opened 1\nset Club_Level 1\nset Club_Amount 50\nset Club_Is_New_Card 0\n"
              "set Club_Checked_Information 1\nset Gems \"100\"");
    Play("wait 1\ntap Found/Club\nwait 1\ntap UpgradeButton\nwait 0.8");
    const Rect bar = ScreenRectOf("ModifierChangeBar");
    EXPECT_FALSE(Overlap(bar, ScreenRectOf("StatCardsState/Counters/GemCounter")));
    EXPECT_FALSE(Overlap(bar, ScreenRectOf("StatCardsState/Counters/TicketCounter")));
    EXPECT_FALSE(Overlap(bar, ScreenRectOf("StatCardsState/Summary/Heading")));
    EXPECT_FALSE(Overlap(bar, ScreenRectOf("UpgradeStatCardPopup/Panel/TitleBar")));
    EXPECT_FALSE(Overlap(bar, ScreenRectOf("UpgradeStatCardPopup/Panel/CloseButton")));

    // A summon of a dozen relics raises many bonuses at once, beside the shop's three counters.
    Play("tap CloseButton\nwait 0.6\ntap ShopTab\nwait 0.5");
    const std::vector<Rect> counters = {ScreenRectOf("ShopState/Counters/CoinCounter"),
                                        ScreenRectOf("ShopState/Counters/GemCounter"),
                                        ScreenRectOf("ShopState/Counters/TicketCounter")};
    Play("tap GemSummonButton\nwait 1.2");
    const std::vector<Node*> bars = playtest::FindVisible("ModifierChangeBar");
    // Without this the loop below would pass when no bar is up at all.
    ASSERT_GE(bars.size(), 4);
    for (const Node* shown : bars)
        for (const Rect& counter : counters) EXPECT_FALSE(Overlap(ScreenRectOf(*shown), counter));
}

TEST_F(CardsTest, ALevelsPriceJumpsEveryTenLevels) {
    StartGame();
    auto& card = LoadAsset<SkillCard>("skill_cards/burn");
    // The prices fit 25 × (level + 1) plus 50 for each full ten levels: level 9 gives 250, level
    // 10 gives 275 + 50 = 325, level 20 gives 525 + 100 = 625.
    for (const auto& [level, price] : {std::pair{0, 25}, {9, 250}, {10, 325}, {20, 625}}) {
        card.SetLevel(level);
        EXPECT_EQ(card.ResourceAmountToUpgradeLevel(), price) << level;
    }
}

TEST_F(CardsTest, AValueIsShownWithWhatTheNextLevelAdds) {
    struct Probe : SkillCard {
        using SkillCard::ValueString;
    } card;
    StartGame();
    // Level 0 shows 2 and the step to 2.1; level 1 shows 2.1 and the drop to 1.5. Level 2 has no
    // next value and shows none, and level 3, past the list, reads as level 2.
    card.upgradeValues = {2, 2.1f, 1.5f};
    const char* expected[] = {"<color=#FEFC41>2</color><color=#01FF00>(+0.1)</color>",
                              "<color=#FEFC41>2.1</color><color=#01FF00>(-0.6)</color>", "<color=#FEFC41>1.5</color>",
                              "<color=#FEFC41>1.5</color>"};
    for (int level = 0; level < 4; ++level) { // The last is a damaged save's.
        card.SetLevel(level);
        EXPECT_EQ(card.ValueString(), expected[level]);
    }
}

TEST_F(CardsTest, ANumberByStarServesTheHigherStarsAndCannotBeEmpty) {
    PerStar<float> sizes;
    Read(Data::Parse("[1, 1.5]", "card.yaml"), sizes);
    // Two numbers serve stars 0 and 1; star 4 takes the last one, 1.5.
    EXPECT_EQ((std::array{sizes.At(0), sizes.At(1), sizes.At(4)}), (std::array{1.0f, 1.5f, 1.5f}));
    const Data card = Data::Parse("id: Heal\nsizes: []", "card.yaml");
    EXPECT_THAT([&] { Read(card.At("sizes"), sizes); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("card.yaml:2: sizes: at least one is needed")));
}

TEST_F(CardsTest, ASavedNumberOutsideItsRangeReadsAsTheNearestWithTheDamagedSaveWarning) {
    OpenCards("set Club_Opened 1\nset Club_Is_New_Card 0\nset Club_Amount -5\nset Club_Level -2\n"
              "set Burn_Skill_Card_Opened 1\nset Burn_Skill_Card_Amount -5\nset Gems \"-7\"\n"
              "set Summon_Insurance_Amount -1\nset Card_Amount -3");
    // The values are read while the table is built, so the log already holds their warnings when
    // the loop looks. The insurance amount has 1 as its lowest value, where the others have 0.
    const struct {
        const char* key;
        std::int64_t read, expected;
    } cases[] = {
        {"Club_Amount", LoadAsset<StatCard>("stat_cards/club").Quantity(), 0},
        {"Club_Level", LoadAsset<StatCard>("stat_cards/club").Level(), 0},
        {"Burn_Skill_Card_Amount", LoadAsset<SkillCard>("skill_cards/burn").Quantity(), 0},
        {"Gems", LoadAsset<Item>("items/gem").Quantity(), 0},
        {"Card_Amount", CARD_SYSTEM->CardAmount(), 0},
        {"Summon_Insurance_Amount", CARD_SYSTEM->SummonInsuranceAmount(), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.read, c.expected) << c.key;
        EXPECT_TRUE(log.Contains(c.key)) << c.key;
    }
    Play("tap Club\nwait 0.6");
    EXPECT_THAT(TextOf("Panel/CardAmountFillSlider/CardAmountText"), testing::StartsWith("0/"));
}

TEST_F(CardsTest, StarsCapTheLevelAndSpendNoCopies) {
    OpenSkills("set Freeze_Skill_Card_Opened 1\nset Freeze_Skill_Card_Level 3\nset Freeze_Skill_Card_Amount 4\n"
               "set EnhancementPotion \"230\"");
    // Level 3 to 4 costs 25 × 4 = 100 of the 230 potions. The 130 left would pay the 125 for level
    // 5, so it is the star that holds the button off.
    Play("tap Freeze\nwait 0.6\ntap UpgradeLevelButton\nexpect EnhancementPotion \"130\"");
    EXPECT_FALSE(IsOn("UpgradeLevelButton"));
    EXPECT_TRUE(IsShown("NeedEnhanceObject"));

    // The save keeps all 4 copies while the bar takes off the 2 that the first star needed: 4 - 2
    // = 2 of the 3 for the next. With the cap raised, level 5 costs 125 and leaves 5 potions.
    Play("tap UpgradeStarButton\nexpect Freeze_Skill_Card_Star 1\nexpect Freeze_Skill_Card_Amount 4");
    EXPECT_EQ(TextOf("Panel/CardAmountFillSlider/CardAmountText"), "2/3");
    EXPECT_FALSE(IsOn("UpgradeStarButton"));
    Play("tap UpgradeLevelButton\nexpect Freeze_Skill_Card_Level 5\nexpect EnhancementPotion \"5\"");
    EXPECT_FALSE(IsOn("UpgradeLevelButton"));
}

TEST_F(CardsTest, AnUnopenedCardCanOnlyBeRead) {
    OpenSkills("set EnhancementPotion \"999\"");
    Play("tap Burn\nwait 0.6");
    for (const char* button : {"EquipButton", "UpgradeLevelButton", "UpgradeStarButton", "PreviousCardButton"})
        EXPECT_FALSE(IsOn(button)) << button;
    Play("tap NextCardButton\nexpect Skill_Card_Heal_Checked_Information 1");
}

TEST_F(CardsTest, TheSlotGoesByOneWordInTheLessonTheUnlocksAndThePopup) {
    for (const char* language : {"English", "Spanish"}) {
        SCOPED_TRACE(language);
        Play("set Language \"" + std::string(language) + "\"");
        OpenSkills("set Burn_Skill_Card_Opened 1");
        Play("tap Burn\nwait 0.6\ntap EquipButton\nwait 1");
        const std::string title = TextOf("ChangeSkillSlotPopup/Panel/TitleBar/Title");
        const std::string slot = title.substr(title.rfind(' ') + 1); // The title ends with the word.
        // An empty or very short word would be found in nearly any text and prove nothing.
        ASSERT_GT(slot.size(), 2u) << title;
        for (const char* term : {"tutorial/equip_skill", "unlocks/skill_slot_2", "unlocks/skill_slot_3"})
            EXPECT_THAT(Term(term).Translate(), testing::HasSubstr(slot)) << term;
        Relaunch();
    }
}

TEST_F(CardsTest, EquippingReplacesTheCardOfAnUnlockedSlot) {
    OpenSkills("set Burn_Skill_Card_Opened 1\nset Web_Skill_Card_Opened 1");
    Equip("Burn", "Slot1");
    EXPECT_TRUE(IsShown("Burn/TierImage/EquippedText"));
    // Slot2 is locked, so nothing is saved under Skill_Card_Slot_1, whose number counts from 0.
    // The popup stays open with Web still to place, and the tap on Slot1 puts it over Burn.
    Equip("Web", "Slot2");
    EXPECT_EQ(Prefs().GetString("Skill_Card_Slot_1"), "");
    Play("tap ChangeSkillSlotPopup/Panel/Slots/Slot1\nwait 0.5\nexpect Skill_Card_Slot_0 \"Web\"");
    EXPECT_FALSE(IsShown("Burn/TierImage/EquippedText"));

    Play("tap Slot1\nwait 0.6\ntap UnequipButton\nwait 0.5\nexpect Skill_Card_Slot_0 \"\"");
    EXPECT_FALSE(IsShown("EquippedText"));
    Play("tap Slot3");
    EXPECT_TRUE(IsShown("NotificationBar"));
}

TEST_F(CardsTest, UpgradingAllTakesEveryStepThatTheCopiesAllow) {
    OpenCards("set Club_Opened 1\nset Club_Amount 6\nset Crown_Opened 1\nset Crown_Amount 999\n"
              "set Freeze_Skill_Card_Opened 1\nset Freeze_Skill_Card_Amount 10");
    // The save keeps the 6 copies. Two levels use up 5 of them, so the bar shows 1 towards the 4
    // of the third; Crown runs on to its last level.
    Play("tap UpgradeAllButton\nexpect Club_Level 2\nexpect Club_Amount 6\nexpect Crown_Level 19");
    EXPECT_EQ(TextOf("Club/CardAmountFillSlider/CardAmountText"), "1/4");
    EXPECT_EQ(TextOf("Crown/CardAmountFillSlider/CardAmountText"), "MAX");
    EXPECT_FALSE(IsOn("UpgradeAllButton"));
    EXPECT_FALSE(IsShown("Longbow"));

    Play("tap SkillCardsSubTab\ntap UpgradeAllButton\nexpect Freeze_Skill_Card_Star 3");
    EXPECT_FALSE(IsOn("UpgradeAllButton"));
    // The save opens Freeze alone, yet the page has a tile for every skill card, while the
    // unopened Longbow is not shown among the stat cards.
    EXPECT_EQ(NodeNamed("Tiles").ChildCount(), std::ssize(SKILL_CONTROLLER->cards));
}

TEST_F(CardsTest, AStatCardsLevelReachesTheAllies) {
    OpenCards("");
    const Ally& ally = *DATA->AgeInUse().allies[0];
    const float plainDamage = ally.MaxWeaponDamage();
    // The first copy opens the card at +15%, the second pays for the level tapped below.
    LoadAsset<StatCard>("stat_cards/power_core").Add(2, nullptr, nullptr, {}, "");
    Play("tap ShopTab\ntap CardsTab\ntap Power_Core\nwait 0.6");
    EXPECT_EQ(TextOf("CardValueText"),
              "+15% <color=#01FF00>(+7%)</color> Damage\n+15% <color=#01FF00>(+7%)</color> Base health");

    Play("tap UpgradeButton\nwait 0.3\nexpect Power_Core_Level 1\nexpect Power_Core_Checked_Information 1");
    EXPECT_EQ(TextOf("Bonus"), "+22% Damage");
    EXPECT_EQ(TextOf("ValueChangeText"), "7%");
    // The card's value is the whole bonus: 22% on the plain damage, not 7% on top of 15%, which
    // would give 1.2305.
    EXPECT_FLOAT_EQ(ally.MaxWeaponDamage(), plainDamage * 1.22f);
}

} // namespace
} // namespace game
