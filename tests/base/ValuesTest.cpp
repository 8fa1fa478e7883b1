/*
 * Checks the helpers for rounding, weighted draws, text and dates. The tests share no values of
 * their own, but the zone of WallClock is global, so each date test sets the one it relies on
 * first.
 */
#include <gmock/gmock.h>

#include "base/DateTime.h"
#include "base/Math.h"
#include "base/Random.h"
#include "base/Strings.h"

namespace Tessal {
namespace {

using testing::ElementsAre;
using Zone = DateTime::Zone;

TEST(Math, HalvesRoundToEven) {
    EXPECT_THAT((std::vector{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-2.5)}),
                ElementsAre(0, 2, 2, -2));
}

TEST(Random, AWeightedDrawOnABoundaryLandsWhereItsRuleSays) {
    struct Odds {
        char name;
        float weight;
    };
    using enum Random::Weighing;
    // The running sums are 0, 6, 9 and 10. Reaching picks the first entry whose sum is at least
    // the draw, and Exceeding the first whose sum is above it, so a draw of 6 gives b or c. No sum
    // is above 10, and Exceeding then falls back to the first entry, even with its weight of 0.
    const std::vector<Odds> odds{{'a', 0}, {'b', 6}, {'c', 3}, {'d', 1}};
    const struct {
        float draw;
        Random::Weighing rule;
        char expected;
    } cases[] = {
        {0, Reaching, 'a'},    {0, Exceeding, 'b'},    {6, Reaching, 'b'},  {6, Exceeding, 'c'},
        {9.5f, Reaching, 'd'}, {9.5f, Exceeding, 'd'}, {10, Reaching, 'd'}, {10, Exceeding, 'a'},
    };
    for (const auto& [draw, rule, expected] : cases) {
        EXPECT_EQ(Random::WeightedAt(odds, &Odds::weight, draw, rule).name, expected) << draw;
    }
}

TEST(Strings, WorkOnCharactersNotBytes) {
    // The accented e and the hand with a skin tone are each made of two code points, but count as
    // one character.
    EXPECT_THAT(Strings::Characters("e\u0301你👍🏽"), ElementsAre("e\u0301", "你", "👍🏽"));
    EXPECT_EQ(Strings::FoldCase("E\u0301TÉ"), Strings::FoldCase("été"));
    EXPECT_EQ(Strings::Trim("\u3000 à \u00a0"), "à");
    // Compared by bytes, the accented letter would come after Z.
    EXPECT_LT(Strings::Compare("école", "Zoo"), 0);
    EXPECT_TRUE(Strings::Pattern(R"(\w+)").Matches("niño"));
    // The byte 0xC3 opens a sequence of two bytes, and a bracket cannot be its second.
    EXPECT_FALSE(Strings::IsValidUtf8("\xc3("));
}

TEST(Strings, Base64RoundTripsAndRefusesRubbish) {
    // One, two and three bytes end in two, one and no padding signs.
    for (const std::string bytes : {"", "\xff", "ab", "abc", "\x80\x81\x82\x83"}) {
        EXPECT_EQ(Strings::FromBase64(Strings::ToBase64(bytes)), bytes);
    }
    EXPECT_EQ(Strings::ToBase64("ab"), "YWI=");
    EXPECT_FALSE(Strings::FromBase64("YW*="));
}

TEST(DateTime, BinaryFormHoldsTheUtcInstantAndReadsBackLocal) {
    WallClock::SetZone("Asia/Tokyo");
    const DateTime moment(Zone::Utc, 2000, 1, 1);
    EXPECT_EQ(moment.ToBinary(), INT64_MIN + 630'822'816'000'000'000);
    // Tokyo is nine hours ahead of UTC, so midnight reads back as 09:00.
    EXPECT_EQ(DateTime::FromBinary(moment.ToBinary()).Format("yyyy-MM-dd HH:mm"), "2000-01-01 09:00");
    EXPECT_EQ(DateTime::FromBinary(0).ToBinary(), 0);
}

TEST(DateTime, CalendarStepsFollowTheWallClock) {
    WallClock::SetZone("Europe/Madrid");
    const DateTime beforeSummerTime(Zone::Local, 2026, 3, 28, 12);
    EXPECT_EQ(beforeSummerTime.AddDays(1).Hour(), 12);
    // The clocks go forward in the night between these two noons, which leaves 23 hours from one
    // to the other.
    EXPECT_EQ((beforeSummerTime.AddDays(1) - beforeSummerTime).TotalHours(), 23);
    // February has no 31st, so the day is cut to the month's last, the 29th in a leap year.
    EXPECT_EQ(DateTime(Zone::Utc, 2024, 1, 31).AddMonths(1).Format("MMMM d"), "February 29");
}

TEST(DateTime, ParsesWithAndWithoutAZone) {
    WallClock::SetZone("America/New_York");
    // Text without a zone is local time, and New York is five hours behind UTC in January. The
    // next text carries its own offset, and ToIso leaves out its half second.
    EXPECT_EQ(DateTime::Parse("2026-01-05 10:00")->ToIso(), "2026-01-05T15:00:00Z");
    EXPECT_EQ(DateTime::Parse("2026-01-05T10:00:07.5+01:00")->ToIso(), "2026-01-05T09:00:07Z");
    for (const char* bad : {"", "2026-02-30", "2026-1-5", "2026-01-05 25:00", "2026-01-05x"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace Tessal
