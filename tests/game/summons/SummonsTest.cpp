/*
 * Draws cards directly and through the shop's buttons, and checks the odds, the countdown to a
 * certain skill card, the prices and the popup that reveals the result. Direct draws run in large
 * numbers and are compared with computed chances; the button cases follow a few summons through
 * saved counters and labels. Progress in ages and battles decides which groups can be drawn, so it
 * is saved before the game starts.
 */
#include "game/cards/CardSystemController.h"
#include "game/cards/SkillCard.h"
#include "game/cards/StatCard.h"
#include "game/summons/CardObject.h"
#include "game/summons/Draw.h"
#include "game/summons/SummonButton.h"
#include "game/summons/SummonedPopup.h"
#include "game/ui/PopupController.h"
#include "game/unlocks/UnlockCondition.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Positions of the two groups within a tier's cardsFollowTiers.
constexpr int SKILLS = 0, STATS = 1;

class SummonsTest : public support::GameTest {
protected:
    // The default of 9 battles is enough for stat cards, which can be drawn at 3 but not yet at 2.
    void StartAt(int age, int battles = 9) {
        Play(fmt::format("set Current_Age {}\nset Number_Of_Time_Play_Battle {}", age, battles));
        StartGame();
    }
    // The result can be shorter than the amount asked for, since a draw may miss.
    static std::vector<Card*> Paid(int amount) {
        std::vector<Card*> cards;
        DrawPaid(amount, [&](Card& card) { cards.push_back(&card); });
        return cards;
    }
    static bool IsSkill(const Card* card) { return dynamic_cast<const SkillCard*>(card); }
    void CloseResult() { Play("until CloseHint\ntap 540 100\nwait 0.5"); }
};

TEST_F(SummonsTest, TiersAndGroupsComeUpAtTheirChances) {
    StartAt(2);
    constexpr int DRAWS = 20'000;
    // The insurance cuts a run of stat cards short at 9, which lifts the skills' 20%.
    const double skillShare = 0.2 / (1 - std::pow(0.8, 10));
    const auto expectShare = [](std::ptrdiff_t count, double chance) {
        // The margin is four standard errors. For a chance of 0.224 that is about 0.012.
        EXPECT_NEAR(double(count) / DRAWS, chance, 4 * std::sqrt(chance * (1 - chance) / DRAWS));
    };
    // Each pair holds the cards summoned so far and the level they give. All 20,000 draws are
    // expected at the level the batch began with, although the counter climbs far beyond it.
    for (const auto& [summoned, level] : {std::pair{29, 0}, {100, 2}, {5000, 5}}) {
        Prefs().SetInt("Card_Amount", summoned);
        const std::vector<Card*> cards = Paid(DRAWS);
        EXPECT_EQ(CARD_SYSTEM->CardAmount(), summoned + DRAWS);
        expectShare(std::ranges::count_if(cards, IsSkill), skillShare);
        for (const CardTierInfor* tier : CARD_SYSTEM->cardTierInfors)
            for (const int index : {SKILLS, STATS}) {
                const std::vector<Card*>& group = tier->cardsFollowTiers[index].cards;
                const double chance =
                    tier->probabilityPerLevels[level] / 100 * (index == SKILLS ? skillShare : 1 - skillShare);
                // A tier's chance is split between skills and stats, then evenly among the cards
                // of the group.
                for (const Card* card : group) expectShare(std::ranges::count(cards, card), chance / group.size());
            }
    }
}

TEST_F(SummonsTest, TheInsuranceCountsDownToACertainSkillAndStartsAgain) {
    StartAt(2);
    int guaranteed = 0;
    // The local count mirrors the saved one: any skill card sets it back to 10, any other card
    // takes one off, and a draw at 1 must give a skill card.
    for (int i = 0, left = 10; i < 1000; ++i) {
        const bool skill = IsSkill(Paid(1).at(0));
        if (left == 1) {
            ++guaranteed;
            ASSERT_TRUE(skill);
        }
        left = skill ? 10 : left - 1;
        ASSERT_EQ(Prefs().GetInt("Summon_Insurance_Amount"), left);
    }
    // Makes sure that the guaranteed draw came up at all; nine misses in a row have a chance of
    // 0.8^9, about 13%.
    EXPECT_GT(guaranteed, 0);
}

TEST_F(SummonsTest, AGroupThatIsNotReadyHasNoChance) {
    StartAt(1, 2);
    EXPECT_THAT(Paid(50), testing::IsEmpty());
    Prefs().SetInt("Number_Of_Time_Play_Battle", 3);
    const std::vector<Card*> cards = Paid(200);
    EXPECT_EQ(cards.size(), 200u);
    EXPECT_TRUE(std::ranges::none_of(cards, IsSkill));
    // While skill cards cannot be drawn, 200 stat cards do not move the countdown.
    EXPECT_EQ(CARD_SYSTEM->SummonInsuranceAmount(), 10);
    Play("tap ShopTab");
    EXPECT_FALSE(IsShown("SummonInsuranceAmountObject"));
}

TEST_F(SummonsTest, AnEmptyTierPassesTheDrawOnAndAMissEndsTheLastGroupsGuarantee) {
    StartAt(1);
    const std::vector<CardTierInfor*>& tiers = CARD_SYSTEM->cardTierInfors;
    for (CardTierInfor* tier : tiers) {
        // One entry for each of the levels 0 to 5.
        tier->probabilityPerLevels.assign(6, 0);
        tier->cardsFollowTiers[STATS].unlockCondition = &LoadAsset<UnlockCondition>("unlocks/coming_soon");
    }
    tiers[0]->probabilityPerLevels.assign(6, 100);
    // The first tier now has the full chance but no card to give, so its draws have to end up in
    // the third tier.
    for (Card* card : tiers[0]->cardsFollowTiers[STATS].cards) card->isSummonableItem = false;
    tiers[2]->probabilityPerLevels.assign(6, 1);
    const std::vector<Card*> cards = Paid(30);
    EXPECT_EQ(cards.size(), 30u);
    for (const Card* card : cards) EXPECT_EQ(CARD_SYSTEM->GetCardTierInfor(*card), tiers[2]);

    // Half of the draws now miss, and after the first of them the locked group has no chance left.
    tiers[0]->probabilityPerLevels.assign(6, 49);
    // 49 + 1 leaves a hit on half of the draws. Twenty hits before the first miss would come about
    // once in a million runs.
    EXPECT_LT(Paid(200).size(), 20u);
}

TEST_F(SummonsTest, AFreeSummonGivesDistinctFreeCardsOrNone) {
    StartAt(1);
    Node& pages = NodeNamed("Pages");
    Instantiate(*Template<SummonFreeButton>::Load("summons/free_button"), pages);
    auto& club = LoadAsset<StatCard>("stat_cards/club");
    // With one card of the group not free, the summon gives nothing and the counter stays at 0.
    club.isFree = false;
    Play("tap FreeSummonButton");
    CloseResult();
    EXPECT_EQ(CARD_SYSTEM->CardAmount(), 0);

    club.isFree = true;
    // Four stat cards take the countdown from 10 to 6, and these four draws must open the whole
    // group.
    Play("tap FreeSummonButton\nexpect Card_Amount 4\nexpect Summon_Insurance_Amount 6");
    for (const Card* card : CARD_SYSTEM->cardTierInfors[0]->cardsFollowTiers[STATS].cards) EXPECT_TRUE(card->Opened());
}

TEST_F(SummonsTest, EachButtonTakesItsPriceAndTheResultWaitsForItsReveal) {
    Play("set Gems \"150\"\nset PurpleTicket \"1\"\nset Card_Amount 20");
    StartAt(2);
    // The tap after one second falls into the reveal and must not close the popup. The summon
    // takes 100 gems for 12 cards.
    Play("tap ShopTab\ntap GemSummonButton\nexpect Gems \"50\"\nwait 1\ntap 540 100\nwait 0.5");
    EXPECT_TRUE(IsShown("SummonedPopup"));
    EXPECT_EQ(NodeNamed("ItemsObjectTransform").ChildCount(), 12);
    CloseResult();
    EXPECT_EQ(TextOf("Level/LevelText"), "Summon level 2");
    // 20 + 12 = 32 cards are 2 past the 30 that end the first level.
    EXPECT_EQ(TextOf("CardAmountToUpgradeText"), "2/70");

    Play("tap TicketSummonButton\nexpect PurpleTicket \"0\"\nexpect Gems \"50\"");
    CloseResult();
    // Calls the handlers directly with 50 gems and no ticket left. The total stays at 32 + 4 = 36,
    // so neither gives cards without its price.
    for (const char* name : {"GemSummonButton", "TicketSummonButton"})
        NodeNamed(name).GetComponent<SummonButton>()->OnSummon();
    Play("expect Card_Amount 36");
}

TEST_F(SummonsTest, AdSummonsRunOutAndComeBackTheNextDay) {
    StartAt(1);
    // Closing the ad early uses up none of the three summons; each ad watched to its end below
    // gives 4 cards.
    Play("tap ShopTab\ntap AdSummonButton\nwait 1\ntap AdCloseButton\nwait 2\nexpect Ads_Summon_Button_0_Number 3");
    for (int i = 0; i < 3; ++i) {
        Play("tap AdSummonButton");
        WatchAd();
        CloseResult();
    }
    Play("expect Card_Amount 12");
    EXPECT_FALSE(NodeNamed("AdSummonButton").GetComponent<Button>()->IsInteractable());
    SetClock("2027-03-10T00:00:01");
    Play("tap CardsTab\ntap GoSummonButton");
    EXPECT_EQ(TextOf("AdSummonButton/Price/PriceText"), "3/3");
}

TEST_F(SummonsTest, OnlyCopiesPastTheLastShowTheReward) {
    Play("set Demon_Aura_Skill_Card_Opened 1\nset Demon_Aura_Skill_Card_Amount 8");
    StartAt(2);
    auto& card = LoadAsset<SkillCard>("skill_cards/demon_aura");
    SummonedPopup& popup = POPUP->ShowPopup(POPUP->summonedPopup);
    for (int i = 0; i < 4; ++i) {
        // The tile is added right after its copy, while the card is in the state that tile has to
        // show. The copies bring the amount from 8 to 9, 10, 11 and 12, and the reward appears
        // from 11 on.
        card.Add(1, nullptr, nullptr, {}, "");
        popup.AddCardObject(card);
    }
    popup.ShowCards();
    Play("until CloseHint\nexpect Skill_Card_Demon_Aura_Is_New_Card 0");
    std::vector<bool> rewards;
    for (CardObject* tile : popup.GetNode().GetComponentsInChildren<CardObject>())
        rewards.push_back(tile->GetNode().Find("RewardObject")->IsActive());
    EXPECT_THAT(rewards, testing::ElementsAre(false, false, true, true));
}

} // namespace
} // namespace game
