#include <algorithm>
#include <set>

#include "base/Lists.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/InvasionData.h"
#include "game/adventure/world/RouteData.h"
#include "game/camp/conversations/Conversation.h"
#include "game/camp/conversations/SpeakerData.h"
#include "game/camp/quests/QuestData.h"
#include "game/devtools/DebugTool.h"
#include "game/state/adventure/Milestones.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

/// The story from the bridge over the Divide to the queen's tea: where each quest is played, and how its place is
/// found.
class LateStoryTest : public StoryTest {
protected:
    static const UniqueConversation* Starting(const QuestData* quest) {
        for (const SpeakerData* speaker : Definitions::All<SpeakerData>()) {
            for (const UniqueConversation& each : speaker->uniqueConversations) {
                if (each.questToStart == quest) return &each;
            }
        }
        return nullptr;
    }

    /// The map points that the story itself reveals before `quest` can be started: what earlier conversations unlock,
    /// what the start of this one unlocks, and what the Path and Hub goals of earlier quests lead to.
    static std::set<const RegionNodeData*> RevealedBefore(const QuestData& quest) {
        std::set<const RegionNodeData*> revealed;
        for (const SpeakerData* speaker : Definitions::All<SpeakerData>()) {
            for (const UniqueConversation& each : speaker->uniqueConversations) {
                const QuestData* of = each.questToStart ? each.questToStart : each.questToComplete;
                const bool before = of && (of->id < quest.id || (of == &quest && each.questToStart));
                if (before) revealed.insert(each.nodesToUnlock.begin(), each.nodesToUnlock.end());
            }
        }
        for (const RouteData* route : Definitions::All<RouteData>()) {
            for (const RouteGoalData& goal : route->goals) {
                if (!goal.quest || goal.quest->id >= quest.id) continue;
                if (goal.routeToUnlock) revealed.insert(goal.routeToUnlock);
                if (goal.hubToUnlock) revealed.insert(goal.hubToUnlock);
            }
        }
        return revealed;
    }

    static const RegionNodeData& Node(std::string_view name) { return Definitions::Get<RegionNodeData>(name); }
};

TEST_F(LateStoryTest, EachQuestStartsWhereItsPlaceIsAlreadyFound) {
    // The place where each quest is played; the hub is where it is given.
    struct Case {
        int quest;
        const char* place;
        int hub;
    };
    const Case cases[] = {
        {33, "divide-frontier", 2},  {34, "slitherspan", 2},        {35, "slitherspan", 2},
        {36, "slitherspan", 2},      {37, "slitherspan", 2},        {38, "hazy-hamlet", 3},
        {39, "hazy-hamlet", 3},      {40, "hazy-hamlet", 3},        {41, "the-oracle", 3},
        {42, "the-oracle", 3},       {43, "the-oracle", 3},         {44, "the-oracle", 3},
        {45, "enchanted-glades", 3}, {46, "enchanted-glades", 3},   {47, "enchanted-glades", 3},
        {48, "enchanted-glades", 3}, {49, "specters-veil", 3},      {50, "specters-veil", 3},
        {51, "specters-veil", 3},    {52, "slumbering-caverns", 3}, {53, "slumbering-caverns", 3},
        {54, "luminook", 3},         {55, "last-stand", 3},
    };
    for (const Case& expected : cases) {
        const auto& quests = Definitions::All<QuestData>();
        const auto each = std::ranges::find_if(quests, [&](const QuestData* one) { return one->id == expected.quest; });
        ASSERT_NE(each, quests.end()) << expected.quest;
        const QuestData* quest = *each;
        const RegionNodeData& place = Node(expected.place);
        const bool hubPlace = dynamic_cast<const HubData*>(&place) != nullptr;

        // The place is where the quest is done: a goal of that route names it, or its requirement names the place.
        const auto* route = dynamic_cast<const RouteData*>(&place);
        const bool named = quest->requirements.locationToDefeatEnemies.route == &place ||
                           (route && Any(route->goals, [&](const RouteGoalData& goal) { return goal.quest == quest; }));
        if (!hubPlace && !quest->requirements.collectItems) {
            EXPECT_TRUE(named) << quest->title << " is not played at " << expected.place;
        }

        // The story reveals the place before the quest starts, unless it is an earlier hub or the frontier.
        if (expected.quest > 33 && !hubPlace) {
            EXPECT_TRUE(RevealedBefore(*quest).contains(&place)) << expected.place << " is not revealed by then";
        }

        DebugTool::Instance.targetQuest = expected.quest;
        DebugTool::Instance.GoToTargetQuest();
        const Milestones& found = *Story().milestones;
        EXPECT_TRUE(hubPlace ? found.IsHubFound(place.id) : found.IsRouteFound(place.id)) << expected.quest;
        EXPECT_EQ(Story().curHubId, expected.hub) << expected.quest;
        const UniqueConversation* start = Starting(quest);
        ASSERT_TRUE(start) << quest->title << " has no conversation that starts it";
        EXPECT_TRUE(start->IsReady()) << quest->title << " cannot be started when it is due";
        RunFrames(2);
    }
    // The title scene loads the records again, and what the last command wrote survives it.
    RunSeconds(4);
    EXPECT_TRUE(Story().milestones->IsRouteFound(Node("last-stand").id));
}

TEST_F(LateStoryTest, EveryEventQuestEndsARunOfItsOwn) {
    for (const RouteData* route : Definitions::All<RouteData>()) {
        for (const RouteGoalData& goal : route->goals) {
            if (!goal.quest || goal.nodeType != RouteNodeType::Event) continue;
            EXPECT_TRUE(goal.quest->requirements.completeEvent)
                << route->GetName() << " ends in an event for " << goal.quest->title << ", which asks for none";
        }
    }
    // From the Dreamlight on, a quest that asks for an event is played where a goal of its own ends in that event.
    for (const QuestData* quest : Definitions::All<QuestData>()) {
        if (!quest->requirements.completeEvent || quest->id < 34) continue;
        const bool played = Any(Definitions::All<RouteData>(), [&](const RouteData* route) {
            return Any(route->goals, [&](const RouteGoalData& goal) {
                return goal.quest == quest && goal.nodeType == RouteNodeType::Event;
            });
        });
        EXPECT_TRUE(played) << quest->title;
    }
}

}  // namespace
}  // namespace Tessal
