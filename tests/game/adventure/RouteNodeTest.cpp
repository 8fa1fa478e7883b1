/*
 * Tests single route nodes apart from any map, by selecting them and firing the global events they
 * listen to. A table of kinds gives each node's template, the event its selection fires and the
 * triggers that complete it, and one test takes every kind through the same steps. The fixture
 * builds the nodes with Make and counts completions and map moves through subscriptions that last
 * as long as the test. The remaining tests cover final nodes with a goal, a lost battle and a node
 * restored as completed.
 */
#include <functional>

#include "game/adventure/nodes/NodeControllers.h"
#include "game/adventure/nodes/RouteNodeView.h"
#include "game/adventure/run/RouteNodeState.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/RouteAesthetic.h"
#include "game/adventure/world/RouteData.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/MapEvents.h"
#include "game/state/adventure/CardAdventureState.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

struct Kind {
    const char* nodeTemplate;
    RouteNodeType type;
    // Points to one of the global events, so the test can subscribe to the right one for each row.
    Event<>* selected;
    /// Each of these completes the open, selected node.
    std::vector<std::function<void()>> triggers;
    /// The node reports its own completion, rather than leaving it to what it started.
    bool reportsCompletion;
    /// A battle node heeds a won encounter whenever it is open: only it can have started one.
    bool needsSelection = true;
};

// The battle row must stay first, as the test of the lost battle takes kinds[0]. The battle
// completes on a won encounter, while the materials row fires a result of false and still expects
// completion: gathering has nothing to lose.
const Kind kinds[] = {
    {"BattleNode",
     RouteNodeType::Enemy,
     &MapEvents::OnBattleStart,
     {[] { AdventureEvents::FireEncounterComplete(true); }},
     false,
     false},
    {"EventNode",
     RouteNodeType::Event,
     &MapEvents::OnEventStart,
     {[] { CommonEvents::FireBannerScreenEnd(); }, [] { CommonEvents::FireEventComplete(); }},
     false},
    {"RestNode",
     RouteNodeType::Rest,
     &MapEvents::OnRestNodeStart,
     {[] { CommonEvents::FireBannerScreenEnd(); }, [] { MapEvents::FireNodeCompleteAnimationStart(); }},
     false},
    {"TreasureNode",
     RouteNodeType::Treasure,
     &MapEvents::OnTreasureNodeStart,
     {[] { CommonEvents::FireBannerScreenEnd(); }},
     true},
    {"MaterialsNode",
     RouteNodeType::Materials,
     &MapEvents::OnMaterialsNodeStart,
     {[] { AdventureEvents::FireEncounterComplete(false); }},
     true},
};

class RouteNodeTest : public StoryTest {
protected:
    // Without a goal the node stands for one in the middle of a route. Only the final nodes below
    // are given one.
    Ref<BaseNodeController> Make(const Kind& kind, const RouteGoalData* goal = nullptr) {
        return Make(kind.nodeTemplate, kind.type, goal);
    }
    Ref<BaseNodeController> Make(const char* nodeTemplate, RouteNodeType type, const RouteGoalData* goal) {
        auto state = std::make_shared<RouteNodeState>(type);
        const Ref<BaseNodeController> node =
            Instantiate(nodeTemplate, App::OverlayParent()).GetComponent<BaseNodeController>();
        node->Initialize(state, NodeAppearance{.sceneSprite = Sprite("icon:campfire")}, goal);
        return node;
    }
    /// The first goal of any route that `has`.
    static const RouteGoalData& Goal(const std::function<bool(const RouteGoalData&)>& has) {
        for (const RouteData* route : Definitions::All<RouteData>()) {
            for (const RouteGoalData& goal : route->goals) {
                if (has(goal)) return goal;
            }
        }
        // Fails loudly if no authored route has such a goal, instead of letting a test pass with
        // nothing to check.
        throw std::runtime_error("No such goal");
    }

    int selections = 0;
    int completions = 0;
    int moves = 0;
    // Completions count what a node reports about itself, moves count the end of its completion
    // animation, after which the map goes on. A node can have the second without the first.
    Subscription countCompletions = MapEvents::OnNodeComplete.Subscribe([this] { ++completions; });
    Subscription countMoves = MapEvents::OnNodeCompleteAnimationEnd.Subscribe([this] { ++moves; });
};

TEST_F(RouteNodeTest, EachKindCompletesOnceOnItsTriggersAndOnlyWhenOpenAndSelected) {
    for (const Kind& kind : kinds) {
        for (size_t first = 0; first < kind.triggers.size(); ++first) {
            SCOPED_TRACE(std::string(kind.nodeTemplate) + " trigger " + std::to_string(first));
            // The counters belong to the fixture and would otherwise carry over from the round
            // before.
            selections = completions = moves = 0;
            const Subscription selected = kind.selected->Subscribe([this] { ++selections; });
            const Ref<BaseNodeController> node = Make(kind);

            // Triggers are global: a node that is not open and selected ignores them.
            for (const auto& trigger : kind.triggers) trigger();
            node->SetActive(0);
            // Open but not yet selected, the node must still ignore its triggers. The battle node
            // is left out because a won encounter would complete it already.
            if (kind.needsSelection) {
                for (const auto& trigger : kind.triggers) trigger();
            }
            // Gives a completion that was started by mistake the time to finish its animation and
            // show up in the count.
            RunSeconds(4);
            EXPECT_EQ(moves, 0);

            node->nodeView->Select();
            // The second selection must do nothing, or the battle or event would start twice.
            node->nodeView->Select();
            EXPECT_EQ(selections, 1);
            // Each round lets another trigger come first, so each is shown to be enough by itself.
            // All of them then fire again, and the node must still complete only once.
            kind.triggers[first]();
            for (const auto& trigger : kind.triggers) trigger();
            RunSeconds(4);
            EXPECT_EQ(moves, 1);
            EXPECT_EQ(completions, kind.reportsCompletion ? 1 : 0);
            EXPECT_TRUE(node->justComplete);
            EXPECT_FALSE(node->active);
            // The triggers reach every living node, so this one has to be gone before the next
            // round fires them.
            node->Destroy();
            RunFrames();
        }
    }
}

TEST_F(RouteNodeTest, AFinalNodeAnnouncesWhatItsGoalUnlocksOnceSelected) {
    const RouteGoalData& path = Goal([](const RouteGoalData& goal) { return goal.routeToUnlock != nullptr; });
    const RouteGoalData& hub = Goal([](const RouteGoalData& goal) { return goal.hubToUnlock != nullptr; });
    const RouteGoalData& animal = Goal([](const RouteGoalData& goal) { return goal.animal != nullptr; });
    // Routes and hubs are different types, so plain addresses let one list hold both and show the
    // order in which they were announced.
    std::vector<const void*> found;
    int adventuresComplete = 0;
    const Subscription listening[] = {
        MapEvents::OnPathFound.Subscribe([&](const RouteData* route) { found.push_back(route); }),
        MapEvents::OnHubFound.Subscribe([&](const HubData* unlocked) { found.push_back(unlocked); }),
        MapEvents::OnAdventureComplete.Subscribe([&] { ++adventuresComplete; }),
    };

    const auto pathNode = Make("PathNode", RouteNodeType::Path, &path);
    const auto hubNode = Make("HubRouteNode", RouteNodeType::Hub, &hub);
    const auto animalNode = Make("AnimalNode", RouteNodeType::Animal, &animal);
    for (const auto& node : {pathNode, hubNode, animalNode}) node->SetActive(0);
    RunSeconds(1);
    // Opening the nodes announces nothing yet. The second this waits would let an early
    // announcement show.
    EXPECT_TRUE(found.empty());
    pathNode->nodeView->Select();
    hubNode->nodeView->Select();
    EXPECT_THAT(found, testing::ElementsAre(path.routeToUnlock, hub.hubToUnlock));

    // The animal's node ends the run, back at its goal's hub or else the camp, and completes once its cutscene is
    // gone.
    Story().SetCurrentHub(hub.hubToUnlock->id);
    animalNode->nodeView->Select();
    EXPECT_EQ(adventuresComplete, 1);
    EXPECT_EQ(Story().curHubId, animal.hubToReturnTo ? animal.hubToReturnTo->id : 0);
    // The run has ended at this point, but the node itself waits for the cutscene to be gone.
    EXPECT_EQ(completions, 0);
    CommonEvents::FireCutsceneDestroyed();
    EXPECT_EQ(completions, 1);
}

TEST_F(RouteNodeTest, ALostBattleLeavesTheNodeOpen) {
    const Ref<BaseNodeController> node = Make(kinds[0]);
    node->SetActive(0);
    node->nodeView->Select();
    AdventureEvents::FireEncounterComplete(false);
    // Long enough for a completion animation to have ended, so the node is seen to stay open and
    // not merely to be slow.
    RunSeconds(3);
    EXPECT_TRUE(node->active);
    EXPECT_FALSE(node->justComplete);
}

TEST_F(RouteNodeTest, ARestoredNodeShowsAsDoneWithoutMovingTheMapOn) {
    auto state = std::make_shared<RouteNodeState>(RouteNodeType::Rest);
    // Set before Initialize, as it would be for a saved run. Make always creates a state that is
    // not completed, so the node is built by hand here.
    state->completed = true;
    const Ref<BaseNodeController> node =
        Instantiate("RestNode", App::OverlayParent()).GetComponent<BaseNodeController>();
    node->Initialize(state, NodeAppearance{.sceneSprite = Sprite("icon:campfire")}, nullptr);
    RunSeconds(3);
    // The node shows its finished look at once, but the end of an animation would send the map on
    // from a node that was left long ago.
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(node->self.Number("done"), 1);
}

}  // namespace
}  // namespace Tessal
