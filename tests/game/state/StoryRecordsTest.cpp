/*
 * Checks the rules of quests, conversations, routes, runs, event pools, invasions and the camp
 * against the game's real data and a story of its own. The fixture lends that data a quest and an
 * invasion, which tests fill in through `quest`, `asks` and `invasion` before they act on the
 * story's logs. Time moves only when a test sets or advances the wall clock. Some tests store and
 * load midway, to show what outlasts a save.
 */
#include <algorithm>
#include <set>

#include "game/adventure/events/EventListData.h"
#include "game/adventure/events/EventSchedule.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/InvasionData.h"
#include "game/adventure/world/RegionData.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/conversations/ConversationLog.h"
#include "game/camp/conversations/SpeakerData.h"
#include "game/camp/home/CampState.h"
#include "game/camp/invasions/InvasionLog.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/BoosterPackData.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using Milestone = Milestones::Milestone;
using Progress = QuestState::Progress;
using testing::ElementsAre;

/// The game's data has one more quest and one more invasion, for a test to fill in.
class StoryRecords : public StoryTest {
protected:
    // The lists take plain pointers to this fixture's members, so TearDown has to remove them
    // before the fixture is destroyed. The base SetUp goes first because the story data is read
    // through App's assets.
    void SetUp() override {
        StoryTest::SetUp();
        quest.id = invasion.id = 900;
        auto& game = const_cast<CardAdventureGameData&>(*App::assets->StoryData());
        quests = &game.quests;
        nodes = &const_cast<RegionData&>(*game.regionData).nodes;
        quests->push_back(&quest);
        nodes->push_back(&invasion);
    }
    void TearDown() override {
        // TearDown also runs after a SetUp that failed early, when nothing was added to the lists
        // yet.
        if (!quests) return;
        quests->pop_back();
        nodes->pop_back();
    }

    static QuestLog& Quests() { return *Story().questLog; }
    // The requirements are read through `quest` later too, so a test may still change `asks` after
    // this call.
    QuestState& Start() const {
        Quests().StartQuest(quest.id);
        return *Quests().GetQuestState(quest.id);
    }
    static void StartRun(int goalId) {
        const auto run = std::make_shared<AdventureState>();
        run->Initialize(0, goalId, 40);
        run->StartAdventure();
    }

    QuestData quest;
    QuestRequirements& asks = quest.requirements;
    InvasionData invasion;

private:
    std::vector<const QuestData*>* quests = nullptr;
    std::vector<const RegionNodeData*>* nodes = nullptr;
};

// The first battle may drop no gold at all, and the cards tutorial that follows it sends the player to buy a pack.
TEST_F(StoryRecords, ANewAdventureCanPayForTheFirstPackBeforeAnyGoldDrops) {
    const auto& packs = App::assets->StoryData()->boosterPacks;
    const auto first =
        std::ranges::find_if(packs, [](const BoosterPackData* pack) { return pack->isTutorialBoosterPack; });
    ASSERT_NE(first, packs.end());
    // Without a price above zero, the comparison below would hold even for an empty purse.
    EXPECT_GT((*first)->FinalCost(), 0);
    EXPECT_GE(Story().inventory->GetNumGold(), (*first)->FinalCost());
}

TEST_F(StoryRecords, ACollectQuestShowsTheSurplusAndTakesItAll) {
    const LootData* honeycomb = &Definitions::Get<LootData>("honeycomb");
    asks.collectItems = true;
    asks.item = {honeycomb, 10, true};
    const QuestState& state = Start();
    EXPECT_FALSE(Quests().QuestConditionsMet(quest.id));
    Story().inventory->AddItem({honeycomb, 12});
    // A collect quest shows what the player holds, so 12 of 10 is not cut to 10 as a kill quest's
    // count would be.
    EXPECT_EQ(state.ProgressData(), (Progress{12, 10}));

    Quests().CompleteQuest(quest.id);
    // The second call must change nothing: the id stands once in `completedIds`.
    Quests().CompleteQuest(quest.id);
    EXPECT_FALSE(Story().inventory->HasLoot(honeycomb));
    EXPECT_THAT(Quests().completedIds, ElementsAre(quest.id));
    EXPECT_FALSE(Quests().HasQuest(quest.id));
}

// With both conditions set, the enemy decides: the other enemy at the right place adds nothing,
// while the wanted one counts even at place 0.
TEST_F(StoryRecords, AKillQuestCountsItsEnemyAndNotThePlaceBesides) {
    EnemyData wanted, other;
    wanted.id = 1;
    other.id = 2;
    asks.defeatSpecificEnemy = asks.defeatEnemiesAtLocation = true;
    asks.enemyToDefeat = {&wanted, 2};
    asks.locationToDefeatEnemies = {&invasion, 5};
    const QuestState& state = Start();

    Quests().TrackEnemyDefeatedForQuests(&other, invasion.id);
    Quests().TrackEnemyDefeatedForQuests(&wanted, 0);
    EXPECT_EQ(state.ProgressData(), (Progress{1, 2}));

    // The same quest now asks for 5 kills at the place and keeps its count: 1 + 6 = 7. The stored
    // progress runs past the goal, and ProgressData shows it as 5 of 5.
    asks.defeatSpecificEnemy = false;
    for (int kill = 0; kill < 6; ++kill) Quests().TrackEnemyDefeatedForQuests(&other, invasion.id);
    EXPECT_EQ(state.curProgress, 7);
    EXPECT_EQ(state.ProgressData(), (Progress{5, 5}));
}

TEST_F(StoryRecords, AMilestoneQuestIsUnfinishedUntilAllAreReached) {
    // One minute before midnight, so that two minutes later the quest is a day old: days are
    // counted by the calendar and not by 24 hours.
    WallClock::Set(DateTime(DateTime::Zone::Local, 2026, 3, 10, 23, 59));
    asks.completeMilestones = true;
    asks.milestones = {Milestone::ItemCrafted, Milestone::BoosterPackBought};
    QuestState& state = Start();
    Story().milestones->SetMilestoneComplete(Milestone::ItemCrafted);
    // One milestone of two gives no partial progress; the quest counts as a single step, 0 of 1.
    EXPECT_EQ(state.ProgressData(), (Progress{0, 1}));
    state.ForceComplete();
    // Forcing completion is enough, although the booster pack milestone was never reached.
    EXPECT_TRUE(quest.ReadyToTurnIn());

    WallClock::Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(state.DaysSinceStart(), 1);
}

TEST_F(StoryRecords, ASpeakerOffersTheStoryInOrderAndSmallTalkBetween) {
    asks.completeEvent = true;
    SpeakerData speaker;
    speaker.casualConversations.emplace_back().conversationLabel = "casual";
    speaker.uniqueConversations.resize(2);
    speaker.uniqueConversations[0].conversationLabel = "start";
    speaker.uniqueConversations[0].questToStart = &quest;
    speaker.uniqueConversations[1].conversationLabel = "complete";
    speaker.uniqueConversations[1].questToComplete = &quest;
    // Dereferences the result, so it suits only moments when some conversation is on offer. With
    // `true` casual ones are left out, and the result can be null.
    const auto offered = [&] { return speaker.GetConversation(false)->conversationLabel; };

    EXPECT_EQ(offered(), "start");
    // Marking the conversation as complete does not start its quest here; the test does that
    // itself on the next line.
    Story().conversationLog->SetConversationComplete(speaker.id, "start");
    QuestState& state = Start();
    EXPECT_EQ(offered(), "casual");
    EXPECT_EQ(speaker.GetConversation(true), nullptr);
    state.IncrementProgress(1);
    EXPECT_EQ(offered(), "complete");
    Quests().CompleteQuest(quest.id);
    // The "complete" conversation was never marked as complete in the log. It goes away because
    // its quest is turned in.
    EXPECT_EQ(offered(), "casual");
}

TEST_F(StoryRecords, AGoalIsOpenOnlyWhileItsQuestIsUnderWay) {
    asks.completeEvent = true;
    RouteGoalData during, after, until;
    // One goal for each kind of link to the quest: open during it, open after it, and open until
    // it is completed.
    during.quest = after.questCompletionPrereq = until.antiRequirement = &quest;
    const auto open = [&] { return std::vector{during.IsAvailable(), after.IsAvailable(), until.IsAvailable()}; };

    EXPECT_THAT(open(), ElementsAre(false, false, true));
    QuestState& state = Start();
    EXPECT_THAT(open(), ElementsAre(true, false, true));
    // The quest is now ready to turn in but not turned in. That already closes `during`, while
    // `after` and `until` change only with CompleteQuest.
    state.SetProgress(1);
    EXPECT_THAT(open(), ElementsAre(false, false, true));
    Quests().CompleteQuest(quest.id);
    EXPECT_THAT(open(), ElementsAre(false, true, false));
}

TEST_F(StoryRecords, ARoutesLevelFollowsTheHeroAndTheGoalOfAnActiveRun) {
    RouteData route;
    route.minEnemyLevel = 5;
    route.goals.emplace_back().levelOverride = 12;
    using enum RouteData::Difficulty;
    // The level never falls below the route's minimum of 5, so a hero of level 3 still meets level
    // 5 and finds it hard. A hero of level 10 meets level 8, below his own, and finds it easy.
    for (const auto& [hero, level, difficulty] : {std::tuple{10, 8, Easy}, {5, 5, Medium}, {3, 5, Hard}}) {
        PreparedAccount::ReachLevel(hero);
        EXPECT_EQ(route.GetBaseEnemyLevel(), level);
        EXPECT_EQ(route.EnemyDifficulty(), difficulty);
    }

    StartRun(0);
    // The goal's override of 12 replaces the minimum of 5 while the run is active.
    EXPECT_EQ(route.GetMinEnemyLevel(), 12);
    Story().curAdventure->EndAdventure();
    Store();
    Load();
    EXPECT_EQ(route.CurGoal(), nullptr);
    EXPECT_EQ(route.GetMinEnemyLevel(), 5);
}

TEST_F(StoryRecords, ARunsHealthStaysWithinTheHerosMaximum) {
    StartRun(0);
    AdventureState& run = *Story().curAdventure;
    run.AddHealth(-500);
    EXPECT_EQ(run.health, 0);
    // Health starts from 0 here, so 500 tests the upper limit only while the hero's maximum is
    // below that.
    run.AddHealth(500);
    EXPECT_EQ(run.health, Story().hero->MaxHealth());
}

TEST_F(StoryRecords, APoolDealsEveryActiveEventOnceAcrossALoad) {
    EventListData pool;
    pool.id = 2;
    pool.eventOptions = {{"a"}, {"off", false}, {"b"}, {"c"}, {"d"}};
    // A multiset keeps duplicates, so an event dealt twice would show, and it sorts, so the order
    // of dealing does not matter.
    std::multiset<std::string> dealt{pool.GetEvent(), pool.GetEvent()};
    Store();
    Load();
    dealt.insert({pool.GetEvent(), pool.GetEvent()});
    EXPECT_THAT(dealt, ElementsAre("a", "b", "c", "d"));

    // The schedule files a pool's record under the pool's id, 2. `at` throws if the deals above
    // left no record. Whatever comes next must be one of the four active events, never "off".
    Story().eventSchedule->zoneEvents.at(2).zoneIds = {4};
    EXPECT_TRUE(dealt.contains(pool.GetEvent()));
}

TEST_F(StoryRecords, TheNextWaveArrivesAtTenTheNextMorning) {
    InvasionWaveData first, last;
    last.id = 1;
    invasion.waves = {&first, &last};
    InvasionLog& log = *Story().invasionLog;
    const auto state = log.GetInvasion(invasion.id);
    EXPECT_TRUE(state->NextWaveReady());

    // The clocks go forward that night.
    WallClock::Set(DateTime(DateTime::Zone::Local, 2026, 3, 28, 23, 50));
    log.SetWaveComplete(invasion.id, first.id);
    // Ten o'clock is meant by the clock on the wall. Only 9 h 10 min pass from 23:50, because the
    // night is an hour short; adding 10 h 10 min would give 11:00.
    EXPECT_EQ(state->NextWaveDate().Format("yyyy-MM-dd HH:mm"), "2026-03-29 10:00");
    EXPECT_FALSE(state->NextWaveReady());

    WallClock::Advance(TimeSpan::FromDays(1));
    log.SetWaveComplete(invasion.id, last.id);
    EXPECT_TRUE(log.IsInvasionComplete(invasion.id));
    // After the last wave there is no morning to wait for, so the state is ready at once.
    EXPECT_TRUE(state->NextWaveReady());
}

TEST_F(StoryRecords, TheScavengerComesAfterADayAndBringsLootOnlyOnceFed) {
    CampState& camp = *Story().campState;
    const auto seen = [&] { return std::pair{camp.ScavengerAtCamp(), camp.ScavengerHasLoot()}; };
    EXPECT_EQ(seen(), std::pair(false, false));
    // The steps fall just on either side of 24 hours: 24.1 brings the scavenger, 23.9 does not,
    // and 23.9 + 0.2 does.
    WallClock::Advance(TimeSpan::FromHours(24.1));
    EXPECT_EQ(seen(), std::pair(true, false));
    // The day is counted anew from here: 48 hours after the start the scavenger is still away.
    camp.SendScavengerAway();
    WallClock::Advance(TimeSpan::FromHours(23.9));
    EXPECT_EQ(seen(), std::pair(false, false));
    WallClock::Advance(TimeSpan::FromHours(0.2));
    EXPECT_EQ(seen(), std::pair(true, true));
    // Takes away the loot but leaves the scavenger at the camp.
    camp.ResetScavenger();
    EXPECT_EQ(seen(), std::pair(true, false));
}

}  // namespace
}  // namespace Tessal
