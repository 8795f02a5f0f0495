/*
 * Puts the player at three saved points of the journey and checks that the footer shows the
 * matching one of its two buttons and one text.
 */
#include "support/GameTest.h"

namespace game {
namespace {

class EvolutionTest : public support::GameTest {};

TEST_F(EvolutionTest, TheFooterOffersTheNextStepOrSaysTheJourneyIsComplete) {
    struct Case {
        const char* timeline;
        const char* age;
        bool evolves, travels, complete;
    };
    const Case cases[] = {
        {"11", "5", true, false, false},
        {"10", "6", false, true, false},
        {"11", "6", false, false, true},
    };
    for (const Case& c : cases) {
        // The age also serves as the battle index. These are saved values, so the restart has to
        // come before the page is opened.
        Play(fmt::format("set Current_Timeline {}\nset Current_Age {}\nset Current_Battle_Index {}\n"
                         "set Number_Of_Time_Play_Battle 9",
                         c.timeline, c.age, c.age));
        Restart();
        Play("tap EvolutionTab\nwait 1");
        const std::string where = fmt::format("timeline {}, age {}", c.timeline, c.age);
        EXPECT_EQ(IsShown("EvolveButton"), c.evolves) << where;
        EXPECT_EQ(IsShown("TravelToNextTimelineButton"), c.travels) << where;
        EXPECT_EQ(IsShown("JourneyCompleteText"), c.complete) << where;
    }
    // The last case is the finished journey, so its page is still open here.
    EXPECT_EQ(TextOf("JourneyCompleteText"), "Your journey through time is complete");
}

} // namespace
} // namespace game
