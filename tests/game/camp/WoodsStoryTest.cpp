#include <set>

#include <fmt/core.h>

#include "base/Lists.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/InvasionData.h"
#include "game/adventure/world/RegionData.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/conversations/ConversationController.h"
#include "game/camp/conversations/ConversationLog.h"
#include "game/camp/conversations/SpeakerData.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/assets/AssetManager.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/LootDropList.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

/// Plays the story from its first conversation, through the Woods and the Undergrowth to the Divide Frontier, through
/// the real conversations and the real route goals; only the battles, the gathering and the events are skipped.
class WoodsStoryTest : public StoryTest {
protected:
    static constexpr int LastQuest = 33;
    /// Map points and the first quest by whose start each is found; hubs count from 100.
    static constexpr std::pair<int, int> JumpFinds[] = {{1, 2},   {2, 4},   {3, 8},   {4, 9},   {5, 13},
                                                        {6, 15},  {7, 16},  {8, 20},  {9, 23},  {10, 25},
                                                        {11, 29}, {12, 33}, {101, 6}, {102, 15}};

    /// The speaker who offers the story conversation `label` now, or null.
    static const SpeakerData* Offering(const std::string& label) {
        for (const SpeakerData* speaker : Definitions::All<SpeakerData>()) {
            const Conversation* next = speaker->GetConversation(true);
            if (next && next->conversationLabel == label) return speaker;
        }
        return nullptr;
    }

    void Play(const SpeakerData& speaker, const Conversation& conversation) {
        const Ref<ConversationController> overlay =
            Instantiate<ConversationController>("ConversationOverlay", App::OverlayParent());
        overlay->Initialize(&speaker, std::shared_ptr<const Conversation>(std::shared_ptr<void>(), &conversation));
        RunFrames(2);
        overlay->ProcessOutcomes();
        overlay->Close();
        RunFrames(2);
    }

    static bool Found(const RegionNodeData& node) {
        const Milestones& milestones = *Story().milestones;
        return Definitions::IsA<HubData>(node) ? milestones.IsHubFound(node.id) : milestones.IsRouteFound(node.id);
    }

    /// The goals of every route that name this quest.
    static std::vector<std::pair<const RouteData*, const RouteGoalData*>> GoalsOf(const QuestData& quest) {
        std::vector<std::pair<const RouteData*, const RouteGoalData*>> found;
        for (const RouteData* route : Definitions::All<RouteData>()) {
            for (const RouteGoalData& goal : route->goals) {
                if (goal.quest == &quest) found.emplace_back(route, &goal);
            }
        }
        return found;
    }

    /// Where the quest is done; null when it can be done anywhere.
    static const RegionNodeData* PlaceOf(const QuestData& quest) {
        const QuestRequirements& asks = quest.requirements;
        if (asks.defeatEnemiesAtLocation) return asks.locationToDefeatEnemies.route;
        if (asks.defeatSpecificEnemy) {
            const auto goals = GoalsOf(quest);
            if (!goals.empty()) return goals.front().first;
            for (const RouteData* route : Definitions::All<RouteData>()) {
                const auto meets = [&](const EnemyEncounter& each) { return each.enemy == asks.enemyToDefeat.enemy; };
                if (Found(*route) && Any(route->enemies, meets)) return route;
            }
            ADD_FAILURE() << quest.title << ": no found route has " << asks.enemyToDefeat.enemy->name;
            return nullptr;
        }
        const auto goals = GoalsOf(quest);
        return goals.empty() ? nullptr : goals.front().first;
    }

    /// What the final node of the quest's run hands over; the counted kinds are simply counted up.
    static void DoTheWork(const QuestData& quest) {
        const auto goals = GoalsOf(quest);
        for (const auto& [route, goal] : goals) {
            EXPECT_TRUE(goal->IsAvailable()) << quest.title << " on " << route->GetName();
        }
        const QuestRequirements& asks = quest.requirements;
        if (asks.findRoute || asks.findHub || asks.findCollectable) {
            ASSERT_EQ(goals.size(), 1u) << quest.title;
            const RouteGoalData& goal = *goals.front().second;
            if (goal.routeToUnlock) Story().milestones->SetRouteFound(goal.routeToUnlock->id);
            if (goal.hubToUnlock) Story().milestones->SetHubFound(goal.hubToUnlock->id);
            if (goal.animal) Story().inventory->AddCollectable(LootInstance(goal.animal, 1));
            return;
        }
        if (asks.completeConversation) return;
        Story().questLog->GetQuestState(quest.id)->ForceComplete();
    }
};

TEST_F(WoodsStoryTest, EveryQuestStartsWhereItsPlaceIsAlreadyFoundAndHandsInInOrder) {
    const auto& quests = App::assets->CurGame()->quests;
    ASSERT_GT(Count(quests), LastQuest);
    for (const QuestData* quest : quests) {
        if (quest->id > LastQuest) break;
        SCOPED_TRACE(fmt::format("quest {} {}", quest->id, quest->title));
        const std::string label = quest->name.substr(std::string_view("quest-").size());
        const SpeakerData* giver = Offering("start-" + label);
        ASSERT_NE(giver, nullptr) << "nobody offers start-" << label;
        Play(*giver, *giver->GetConversation(true));
        Story().questLog->StartQuest(quest->id);

        // From the fens to the bridge, each quest is played on a goal of its own.
        if (quest->id >= 28 && quest->id <= 32) EXPECT_FALSE(GoalsOf(*quest).empty()) << "it has no goal";
        if (const RegionNodeData* place = PlaceOf(*quest)) {
            EXPECT_TRUE(Found(*place)) << "its place " << place->name << " is not found yet";
            // An invasion's quest is won in its first wave.
            if (const auto* invasion = dynamic_cast<const InvasionData*>(place)) {
                ASSERT_FALSE(invasion->waves.empty());
                EXPECT_GE(Count(invasion->waves.front()->enemies), quest->MaxProgress());
            }
        }
        // The developer panel's jump to a quest finds these points; a player who got there has found them too.
        for (const auto [point, fromQuest] : JumpFinds) {
            if (quest->id < fromQuest) continue;
            EXPECT_TRUE(Story().milestones->IsRouteFound(point) ||
                        (point >= 100 && Story().milestones->IsHubFound(point - 100)))
                << "point " << point;
        }
        if (!quest->requirements.completeConversation) {
            EXPECT_FALSE(quest->ReadyToTurnIn()) << "it is done before it is played";
        }

        DoTheWork(*quest);
        ASSERT_TRUE(quest->ReadyToTurnIn());
        const SpeakerData* taker = Offering("complete-" + label);
        ASSERT_NE(taker, nullptr) << "nobody takes complete-" << label;
        Play(*taker, *taker->GetConversation(true));
        Story().questLog->CompleteQuest(quest->id);
    }
    // Pudding is home, the way on into the Dreamlight is open, and Raptor's Watch has been reached.
    EXPECT_TRUE(Story().inventory->HasLoot(&Definitions::Get<LootData>("pudding")));
    for (const char* route : {"sanguinary-fens", "the-divide", "divide-frontier", "slitherspan"}) {
        EXPECT_TRUE(Story().milestones->IsRouteFound(Definitions::Get<RegionNodeData>(route).id)) << route;
    }
    EXPECT_TRUE(Story().milestones->IsHubFound(Definitions::Get<HubData>("raptors-watch").id));
    EXPECT_EQ(Definitions::Get<HubData>("raptors-watch").GetName(), "Raptor's Watch");
}

TEST_F(WoodsStoryTest, WhatACollectQuestAsksForDropsOnlyOnItsOwnRuns) {
    // A treasure is drawn among all of a route's treasure goals, whatever their quest, so an item that a quest asks
    // for is never a goal's treasure; it drops from the loot of that quest's goal alone.
    std::set<const LootData*> asked;
    for (const QuestData* quest : Definitions::All<QuestData>()) {
        if (quest->requirements.collectItems) asked.insert(quest->requirements.item.loot);
    }
    for (const RouteData* route : Definitions::All<RouteData>()) {
        for (const RouteGoalData& goal : route->goals) {
            const std::string where = fmt::format("{} goal {}", route->GetName(), goal.id);
            EXPECT_FALSE(goal.treasureData && asked.contains(goal.treasureData)) << where;
            for (const LootDrop& drop : goal.customLootTable.lootDrops) {
                if (!asked.contains(drop.lootData)) continue;
                ASSERT_NE(goal.quest, nullptr) << where << " drops " << drop.lootData->name << " for anyone";
                EXPECT_TRUE(goal.quest->requirements.collectItems &&
                            goal.quest->requirements.item.loot == drop.lootData)
                    << where << " drops " << drop.lootData->name << " for " << goal.quest->title;
            }
        }
    }
}

TEST_F(WoodsStoryTest, EveryLineShowsItsOwnSpeakerEvenWhenThreeTakePart) {
    for (const SpeakerData* owner : Definitions::All<SpeakerData>()) {
        for (const UniqueConversation& conversation : owner->uniqueConversations) {
            const auto lines = Dialogue::LinesOf(conversation.conversationLabel);
            ASSERT_EQ(lines.size(), conversation.dialogue.size()) << conversation.conversationLabel;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const Dialogue& shown = conversation.dialogue[i];
                const SpeakerData* speaking =
                    shown.speakerPosition == Dialogue::Speaker::Left ? shown.speakerLeft : shown.speakerRight;
                ASSERT_NE(shown.speakerLeft, nullptr);
                ASSERT_NE(shown.speakerRight, nullptr);
                EXPECT_NE(shown.speakerLeft, shown.speakerRight);
                EXPECT_EQ(speaking->name, lines[i]->speaker) << conversation.conversationLabel << ":" << i;
            }
        }
    }
    // Marlow answers Ashaar, so he takes Quill's place and Ashaar stays.
    const UniqueConversation* frontlines = nullptr;
    for (const UniqueConversation& each : Definitions::Get<SpeakerData>("avarene").uniqueConversations) {
        if (each.conversationLabel == "complete-the-frontlines") frontlines = &each;
    }
    ASSERT_NE(frontlines, nullptr);
    EXPECT_EQ(frontlines->dialogue[2].speakerLeft->name, "marlow");
    EXPECT_EQ(frontlines->dialogue[2].speakerRight->name, "ashaar");
    EXPECT_EQ(frontlines->dialogue[0].speakerLeft->name, "quill");
}

TEST_F(WoodsStoryTest, TheWoodsRoutesCarryTheirNames) {
    const std::vector<std::pair<std::string, std::string>> routes = {
        {"riverside", "Riverside"},     {"deadwood", "Deadwood"},
        {"thistlemoor", "Thistlemoor"}, {"twilight-clearing", "Twilight Clearing"},
        {"snaregrove", "Snaregrove"},   {"sanguinary-fens", "Sanguinary Fens"},
        {"the-divide", "The Divide"}};
    const RegionData& woods = Definitions::Get<RegionData>("wandering-woods");
    for (const auto& [name, shown] : routes) {
        const RouteData& route = Definitions::Get<RouteData>(name);
        EXPECT_EQ(route.GetName(), shown);
        EXPECT_TRUE(Contains(woods.nodes, static_cast<const RegionNodeData*>(&route))) << name;
    }
}

}  // namespace
}  // namespace Tessal
