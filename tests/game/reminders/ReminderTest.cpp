/*
 * Moves the clock, sends the player to the background and reads notifications.json back, so the
 * expectations see what a loss of focus leaves on disk. The saved state set between the calls
 * decides which entries remain.
 */
#include "game/core/DataController.h"
#include "game/dungeons/Dungeon.h"
#include "platform/Files.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using ReminderTest = support::GameTest;

TEST_F(ReminderTest, EachLossOfFocusReplacesThePlanByTheHourAndTheSave) {
    Play("set Current_Timeline 1");
    StartGame();
    const auto planAt = [&](const std::string& now) {
        SetClock("2027-03-09T" + now);
        player->Background(0);
        const Json file = Json::parse(Platform().files->Read("notifications.json").value());
        std::vector<std::string> times;
        for (const Json& entry : file.at("notifications"))
            times.push_back(entry.at("fireTime").get<std::string>().substr(8, 8));
        return times;
    };
    using testing::ElementsAre;
    Play("set Number_Of_Times_Received_Gem_Free 1");
    EXPECT_THAT(planAt("07:30"), ElementsAre("09T20:00", "09T12:00", "10T08:00", "12T08:00", "16T08:00", "09T18:00"));
    // The entries 1, 3 and 7 days ahead move on to 08:00 when they fall in the night: 10T22:00
    // becomes 11T08:00, whereas 10T10:00 below stays. By 22:00 the three fixed hours have passed,
    // so they start tomorrow.
    EXPECT_THAT(planAt("22:00"), ElementsAre("10T20:00", "10T12:00", "11T08:00", "13T08:00", "17T08:00", "10T18:00"));

    Play("set Number_Of_Times_Received_Gem_Free 0");
    for (const Mail& mail : DATA->mailboxData.mails) mail.SetClaimed(true);
    for (const Dungeon* dungeon : DATA->dungeons) dungeon->key->SetQuantity(0);
    EXPECT_THAT(planAt("10:00"), ElementsAre("10T10:00", "12T10:00", "16T10:00"));
    EXPECT_THAT(Platform().files->Read("notifications.json").value(), testing::HasSubstr("and 6 more"));
}

} // namespace
} // namespace game
