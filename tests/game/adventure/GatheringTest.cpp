/*
 * Plays whole gathering encounters through the on-screen buttons and checks what reaches the
 * inventory. Play runs one encounter until its Continue banner shows and returns the strikes and
 * bonuses it counted on the way. The tests then compare those tallies with what Owned reports, so
 * they need no fixed number of strikes. The last test leaves the screen aside and checks a spoiled
 * loot table directly.
 */
#include "game/adventure/gathering/ActionGauge.h"
#include "game/adventure/gathering/GatheringData.h"
#include "game/adventure/gathering/GatheringEncounter.h"
#include "game/core/events/AdventureEvents.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

class GatheringTest : public StoryTest {
protected:
    struct Outcome {
        int strikes = 0;
        int bonuses = 0;
    };

    /// Strikes whenever the needle is inside a zone, or else outside all of them, until the banner shows.
    Outcome Play(GatheringType type, bool aim, const LootDropList& goalLoot = {}) {
        const Ref<GatheringEncounter> encounter = Instantiate<GatheringEncounter>(App::OverlayParent());
        encounter->Initialize(type, {"places/woods/scene"}, goalLoot);
        const Ref<ActionGauge> gauge = encounter->self.GetComponentInChildren<ActionGauge>();

        Outcome outcome;
        bool sweeping = false;
        const Subscription sweeps = AdventureEvents::OnActionCaretMovementStart.Subscribe([&] { sweeping = true; });
        for (RunFrames(); !Shows("Continue"); RunFrames()) {
            const Ref<StrikeZone> zone = gauge->GetStrikeZoneUnderCaret();
            // With aim set it strikes only over a zone, without it only over none. The flag rises
            // when the caret starts to move and falls at the strike, so each sweep adds one to the
            // tally.
            if (!sweeping || static_cast<bool>(zone) != aim) continue;
            sweeping = false;
            ++outcome.strikes;
            outcome.bonuses += zone ? zone->bonus : 0;
            Tap("Strike");
            Tap("Strike");  // A sweep allows one strike, so this one must not count.
        }
        return outcome;
    }

    static int Owned(std::string_view name) { return Story().inventory->GetNumLoot(&Definitions::Get<LootData>(name)); }
};

TEST_F(GatheringTest, EachStrikeYieldsItsBonusPlusOneAndTheBannerEndsTheEncounter) {
    const int oreBefore = Owned("ore");
    const Outcome outcome = Play(GatheringType::Ore, true);
    EXPECT_THAT(outcome.strikes, testing::AnyOf(5, 6));
    EXPECT_GE(outcome.bonuses, outcome.strikes);
    // Five strikes with bonuses of 7 in total must yield 12 ore. Only the difference counts, as
    // the player may own ore already.
    EXPECT_EQ(Owned("ore") - oreBefore, outcome.strikes + outcome.bonuses);

    int completions = 0;
    const Subscription ends = AdventureEvents::OnEncounterComplete.Subscribe([&](bool won) { completions += won; });
    RunSeconds(1.5);
    Tap("Continue");
    EXPECT_EQ(completions, 1);
}

TEST_F(GatheringTest, AMissStillYieldsOneDrawAndTheGoalsLoot) {
    const LootDropList goalLoot{{{.lootData = &Definitions::Get<LootData>("feather"), .dropRate = 1}}};
    const Outcome outcome = Play(GatheringType::DarkTree, false, goalLoot);
    // A miss has no bonus, so five misses give five pieces, split between the two kinds.
    EXPECT_EQ(Owned("wood-dark") + Owned("apple"), outcome.strikes);
    EXPECT_EQ(Owned("feather"), outcome.strikes);
}

TEST_F(GatheringTest, AGameWhoseTableHoldsOnlyUniqueLootIsRefused) {
    // A copy, so the spoiled table never reaches the shared definition.
    GatheringData data = GatheringData::Of(GatheringType::Tree);
    data.lootTable = {{{.lootData = &Definitions::Get<LootData>("slitheroot"), .dropRate = 1}}};
    try {
        data.Check();
        ADD_FAILURE() << "accepted";
    } catch (const FormatError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("not unique"));
    }
}

}  // namespace
}  // namespace Tessal
