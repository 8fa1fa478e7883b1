#include <functional>

#include "game/adventure/nodes/NodeControllers.h"
#include "game/adventure/nodes/RouteNodeView.h"
#include "game/adventure/run/RouteNodeState.h"
#include "game/adventure/world/RouteAesthetic.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/MapEvents.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

struct Kind {
    const char* nodeTemplate;
    RouteNodeType type;
    Event<>* selected;
    /// Each of these completes the open, selected node.
    std::vector<std::function<void()>> triggers;
    /// The node reports its own completion, rather than leaving it to what it started.
    bool reportsCompletion;
    /// A battle node heeds a won encounter whenever it is open: only it can have started one.
    bool needsSelection = true;
};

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
    Ref<BaseNodeController> Make(const Kind& kind) {
        auto state = std::make_shared<RouteNodeState>(kind.type);
        const Ref<BaseNodeController> node =
            Instantiate(kind.nodeTemplate, App::OverlayParent()).GetComponent<BaseNodeController>();
        node->Initialize(state, NodeAppearance{.sceneSprite = Sprite("icon:campfire")}, nullptr);
        return node;
    }

    int selections = 0;
    int completions = 0;
    int moves = 0;
    Subscription countCompletions = MapEvents::OnNodeComplete.Subscribe([this] { ++completions; });
    Subscription countMoves = MapEvents::OnNodeCompleteAnimationEnd.Subscribe([this] { ++moves; });
};

TEST_F(RouteNodeTest, EachKindCompletesOnceOnItsTriggersAndOnlyWhenOpenAndSelected) {
    for (const Kind& kind : kinds) {
        for (size_t first = 0; first < kind.triggers.size(); ++first) {
            SCOPED_TRACE(std::string(kind.nodeTemplate) + " trigger " + std::to_string(first));
            selections = completions = moves = 0;
            const Subscription selected = kind.selected->Subscribe([this] { ++selections; });
            const Ref<BaseNodeController> node = Make(kind);

            // Triggers are global: a node that is not open and selected ignores them.
            for (const auto& trigger : kind.triggers) trigger();
            node->SetActive(0);
            if (kind.needsSelection) {
                for (const auto& trigger : kind.triggers) trigger();
            }
            RunSeconds(4);
            EXPECT_EQ(moves, 0);

            node->nodeView->Select();
            node->nodeView->Select();
            EXPECT_EQ(selections, 1);
            kind.triggers[first]();
            for (const auto& trigger : kind.triggers) trigger();
            RunSeconds(4);
            EXPECT_EQ(moves, 1);
            EXPECT_EQ(completions, kind.reportsCompletion ? 1 : 0);
            EXPECT_TRUE(node->justComplete);
            EXPECT_FALSE(node->active);
            node->Destroy();
            RunFrames();
        }
    }
}

TEST_F(RouteNodeTest, ALostBattleLeavesTheNodeOpen) {
    const Ref<BaseNodeController> node = Make(kinds[0]);
    node->SetActive(0);
    node->nodeView->Select();
    AdventureEvents::FireEncounterComplete(false);
    RunSeconds(3);
    EXPECT_TRUE(node->active);
    EXPECT_FALSE(node->justComplete);
}

TEST_F(RouteNodeTest, ARestoredNodeShowsAsDoneWithoutMovingTheMapOn) {
    auto state = std::make_shared<RouteNodeState>(RouteNodeType::Rest);
    state->completed = true;
    const Ref<BaseNodeController> node =
        Instantiate("RestNode", App::OverlayParent()).GetComponent<BaseNodeController>();
    node->Initialize(state, NodeAppearance{.sceneSprite = Sprite("icon:campfire")}, nullptr);
    RunSeconds(3);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(node->self.Number("done"), 1);
}

}  // namespace
}  // namespace Tessal
