/*
 * Checks number, time, rounding and nonce helpers against tables of inputs and exact expected
 * texts, mostly at the values where a format changes its unit or a type reaches its limit.
 */
#include "game/core/Utilities.h"

#include "game/core/DataController.h"
#include "support/GameTest.h"

namespace game {
namespace {

using UtilitiesTest = support::GameTest;

TEST_F(UtilitiesTest, AbbreviatesNumbers) {
    // Plain digits last up to 9999.5 and suffixes start at 10,000. A half rounds up, as 15.25 to
    // 15.3, and 999,500 moves on to 1M where 999,499 stays 999.5K. Letters start at 1e15 and each
    // is worth a thousand times the one before, so z is 1e90 and larger values keep it: 1e93 is
    // 1000z.
    const std::pair<double, const char*> cases[] = {
        {9999, "9999"},          {9999.5, "9999.5"}, {-20000, "-20000"},  {10'000, "10K"},
        {15'250, "15.3K"},       {15'350, "15.4K"},  {999'499, "999.5K"}, {999'500, "1M"},
        {2'345'678'901, "2.3B"}, {1e15, "1a"},       {1e93, "1000z"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Utilities::ConvertNumber(value), text);
}

TEST_F(UtilitiesTest, FormatsCountdowns) {
    player->Start();
    // Zero parts are left out, as in 1h5s for 3605, except that zero itself gives 0s. With a day
    // present the seconds go too: 90,061 is 1d1h1m and one second.
    const std::pair<int, const char*> cases[] = {{90'061, "1d1h1m"}, {86'400, "1d"}, {86'399, "23h59m59s"},
                                                 {3600, "1h"},       {3605, "1h5s"}, {120, "2m"},
                                                 {59, "59s"},        {0, "0s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(DATA->FormatTimeSecond(seconds), text);
}

TEST_F(UtilitiesTest, FormatsMinutes) {
    // The input is in minutes, so the seconds are 00. Hours appear from 60 minutes on: 125 is
    // 2:05:00.
    const std::pair<int, const char*> cases[] = {{7, "07:00"},     {0, "00:00"},   {59, "59:00"},
                                                 {125, "2:05:00"}, {-7, "-07:00"}, {-125, "-2:-05:00"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(Utilities::FormatTime(minutes), text) << minutes;
}

TEST_F(UtilitiesTest, RoundsAwayFromZeroAndStopsAtTheLimits) {
    EXPECT_EQ(Utilities::RoundTo<int>(12.5), 13);
    EXPECT_EQ(Utilities::RoundTo<int>(-2.5), -3);
    // One decimal leaves a value just below 3, which the int cuts to 2. Rounding a second time
    // could turn 2.5 into 3.
    EXPECT_EQ(Utilities::RoundTo<int>(2.45, 1), 2);
    // Converting a double beyond the integer's range is undefined in C++, so the limit has to be
    // applied before the cast.
    EXPECT_EQ(Utilities::RoundTo<std::int64_t>(1e30), INT64_MAX);
    EXPECT_EQ(Utilities::Multiply(INT64_MAX, -2), INT64_MIN);
}

TEST_F(UtilitiesTest, MakesNonces) {
    // The regex must match the whole string, and its character class leaves out the capital W. A
    // length of 2000 makes a stray character very likely to show up.
    EXPECT_THAT(Utilities::GenerateRandomString(2000),
                testing::AllOf(testing::SizeIs(2000), testing::MatchesRegex("[-._0-9A-VX-Za-z]+")));
    EXPECT_THROW(Utilities::GenerateRandomString(0), std::invalid_argument);
    EXPECT_THAT(Utilities::GenerateSHA256NonceFromRawNonce("abc"), testing::StartsWith("ba7816bf8f01cfea"));
}

} // namespace
} // namespace game
