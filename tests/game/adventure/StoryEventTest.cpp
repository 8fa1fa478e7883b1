/*
 * Plays story events through a real event box, without a route map, and checks what they report
 * and what they do to the run, the bag and the quest log. Set-up subscribes a shared set of
 * counters to the event buses, and opening an event sets them back to zero. A test then lets the
 * options slide in, taps them by index or by text, and gives banners and closing animations time
 * to run. Only after that does it read the counters and the state, since a completion arrives over
 * several seconds and an earlier check would find it half done.
 */
#include "base/Random.h"
#include "game/adventure/events/EventBox.h"
#include "game/adventure/events/EventContentBase.h"
#include "game/adventure/events/EventListData.h"
#include "game/adventure/events/QuestGoalEvents.h"
#include "game/adventure/nodes/NodeControllers.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/run/RouteNodeState.h"
#include "game/adventure/world/OmenData.h"
#include "game/adventure/world/RouteAesthetic.h"
#include "game/adventure/world/RouteData.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/MapEvents.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/LootDropList.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

// Points at the shared definition instead of copying it, so two amounts of one name refer to the
// same LootData.
LootInstance Loot(std::string_view name, int quantity = 1) {
    return {&Definitions::Get<LootData>(name), quantity};
}

/// What an event told the map, from opening to closing.
struct Signals {
    // An event ends either here or in `battles`, so the sum of the two tells whether it is over.
    int nodeComplete = 0;
    int eventComplete = 0;
    int animationStart = 0;
    int bannerEnd = 0;
    // A battle leaves the node uncompleted, which is why it has a counter of its own and is not
    // taken for a completion.
    int battles = 0;
    int routeComplete = 0;
    /// The node's completion, as the map sees it: the end of its animation, which moves the map on.
    int nodeAnimationEnd = 0;
};

/// Stands in for the route map: a run, an event box, and the buses that the map would hear.
class StoryEventTest : public StoryTest {
protected:
    // The base set-up comes first, since the lines after it already read the story's hero and the
    // overlay parent. The run starts at the hero's full health.
    void SetUp() override {
        StoryTest::SetUp();
        run = std::make_shared<AdventureState>();
        run->Initialize(0, 0, Story().hero->MaxHealth());
        run->StartAdventure();
        box = Instantiate<EventBox>(App::OverlayParent());
        // Gives back a callback that holds a reference to the counter itself. It stays valid when
        // Open assigns a fresh Signals, because assignment writes into the same object and does
        // not move it.
        const auto count = [](int& counter) { return [&counter] { ++counter; }; };
        subscriptions.push_back(MapEvents::OnNodeComplete.Subscribe(count(signals.nodeComplete)));
        subscriptions.push_back(CommonEvents::OnEventComplete.Subscribe(count(signals.eventComplete)));
        subscriptions.push_back(MapEvents::OnNodeCompleteAnimationStart.Subscribe(count(signals.animationStart)));
        subscriptions.push_back(CommonEvents::OnBannerScreenEnd.Subscribe(count(signals.bannerEnd)));
        subscriptions.push_back(MapEvents::OnAdventureComplete.Subscribe(count(signals.routeComplete)));
        subscriptions.push_back(MapEvents::OnNodeCompleteAnimationEnd.Subscribe(count(signals.nodeAnimationEnd)));
        // This bus passes on the enemies, so it needs a callback that takes them; those made by
        // `count` take no arguments.
        subscriptions.push_back(MapEvents::OnCustomBattleStart.Subscribe(
            [this](const std::vector<const EnemyData*>&) { ++signals.battles; }));
    }

    /// Enough of everything that no option is out of reach.
    static void Stock() {
        // Adds to what the bag already holds and empties nothing first, so leftovers of earlier
        // paths carry over. Tests that need an exact amount set it themselves.
        Inventory& bag = *Story().inventory;
        bag.AddGenericLoot(
            {Loot("gold", 1000), Loot("wood", 20), Loot("bindings", 20), Loot("skeleton-key", 2), Loot("offering", 2)});
    }

    Ref<EventContentBase> Open(const std::string& name) {
        // Cleared before the event opens, not after, so that anything raised during the opening
        // already counts for the new event.
        signals = {};
        // These three are opened with a loot table, through openers of their own. Any other name,
        // a quest event's too, goes to the regular opener.
        if (name == "RestEventContent") return box->OpenRest(Definitions::Get<LootTable>("loot-woods").table);
        if (name == "ThornyChestEvent") return box->OpenThornyChest(Definitions::Get<LootTable>("loot-woods").table);
        if (name == "TreasureEvent") return box->OpenTreasure(Definitions::Get<LootTable>("loot-woods").table);
        return box->OpenRegularEvent(name);
    }

    /// Until the options have slid in.
    void Settle() { RunSeconds(2.6); }

    // A failed ASSERT returns from this helper only, so the calling test runs on after it. The
    // size is checked first, because the next line already uses the index.
    void Choose(const Ref<EventContentBase>& event, int index) {
        ASSERT_LT(index, static_cast<int>(event->Buttons().size()));
        ASSERT_TRUE(event->Buttons()[index]->IsInteractable());
        Tap(event->Buttons()[index]->self);
    }

    /// Taps the option whose first line says `main`.
    void Choose(const Ref<EventContentBase>& event, std::string_view main) {
        // The first match is tapped and ends the search, so of two options with the same text the
        // later one cannot be reached this way. Unlike the form with an index, this one does not
        // check that the button is interactable.
        for (const Ref<EventOptionButton>& button : event->Buttons()) {
            if (button->mainText.GetText() == main) return Tap(button->self);
        }
        // Reached only when no button matched. A misspelt text therefore fails here, not later as
        // a missing effect.
        FAIL() << "No option says " << main;
    }

    /// Steps through the pages of any banner on the screen.
    void ReadBanners() {
        // Ten pages at most, so a banner that never goes away ends in a failed check and not in an
        // endless loop. Without a banner the loop does nothing.
        for (int pages = 0; Shows("Continue") && pages < 10; ++pages) {
            Tap("Continue");
            RunSeconds(1.5);
        }
    }

    /// Reads any banner, and lets the card close and the node play out its completion.
    void Finish() {
        // ReadBanners looks once and returns if it sees no "Continue", so a banner needs this time
        // to appear first. The later wait covers the closing card and the node's animation.
        RunSeconds(2);
        ReadBanners();
        RunSeconds(3);
    }

    /// The open, selected node of the route map that an event of that name opens from: a rest stop from a Rest node,
    /// all others from an Event node.
    static Ref<BaseNodeController> OpenNode(const std::string& eventName) {
        // Only the rest stop differs here; the chest and treasure events also open from an Event
        // node.
        const RouteNodeType type = eventName == "RestEventContent" ? RouteNodeType::Rest : RouteNodeType::Event;
        const Ref<BaseNodeController> node =
            Instantiate(type == RouteNodeType::Rest ? "RestNode" : "EventNode", App::OverlayParent())
                .GetComponent<BaseNodeController>();
        // The look comes from one fixed route whatever the event, so nothing here ties an event to
        // the route it belongs to.
        node->Initialize(std::make_shared<RouteNodeState>(type),
                         Definitions::Get<RouteData>("emerald-acres").aesthetic->GetNodeAppearance(type), nullptr);
        node->SetActive(0);
        node->selected = true;
        return node;
    }

    // Started as an adventure in the set-up. Events change its health and omens, and tests read
    // their effects back from here.
    std::shared_ptr<AdventureState> run;
    Ref<EventBox> box;
    Signals signals;
    // Declared after the counters, so it is destroyed before them and no callback outlives the
    // field that it raises.
    std::vector<Subscription> subscriptions;
};

// The names that the walk below plays through to each of their ends. The list is kept by hand, so
// a new event is not covered until it is added here.
const char* const ordinaryEvents[] = {
    "AltarEvent",
    "BarkingUpTheWrongTreeEvent",
    "BarricadeBluesEvent",
    "BuyerBewareEvent",
    "CarryingAnAxeEvent",
    "CureForEveryAilmentEvent",
    "DreamSequenceEvent",
    "FallingForYouEvent",
    "ForkInTheRoadEvent",
    "FungiFiestaEvent",
    "GiftOfGivingEvent",
    "GlassCannonEvent",
    "HowlingAtTheMoonEvent",
    "HumongousFungusEvent",
    "HungerForKnowledgeEvent",
    "INeedAHeroEvent",
    "MannersMakethManEvent",
    "MistakenIdentityEvent",
    "NuclearNucleusEvent",
    "PerilsOfYouthEvent",
    "ProsperitreeEvent",
    "RoyalEntranceEvent",
    "SnackBitesBackEvent",
    "SomebodysWatchingMeEvent",
    "StripeForTheTakingEvent",
    "TreacherousTreasureEvent",
    "WinnerTakesAllEvent",
    "WorkSmarterNotHarderEvent",
    "RestEventContent",
    "ThornyChestEvent",
    "TreasureEvent",
};

// Kept apart from the ordinary events because they end differently: they complete the route and
// leave the node's own completion unraised, where an ordinary event must never complete the route.
const char* const questEvents[] = {
    "AQuickSurveyQuestEvent",  "AwakenASleepingGiantQuestEvent", "BaitAndSwitchEvent",
    "GrowingPainsQuestEvent",  "InMemoriamQuestEvent",           "KindredSpiritsQuestEvent",
    "OutLikeALightQuestEvent", "RiseFromTheAshesQuestEvent",     "SearchPartyQuestEvent",
    "SpitshineQuestEvent",     "ThisEndsHereQuestEvent",
};

// Walks the options depth first. The stack starts with the empty path; a path that leaves the
// event open pushes one longer path for each option on show, and a path that ends the event is
// checked and counted. If the first panel has two options, {} pushes {0} and {1}, and {1} is
// played next because the stack is read from its back.
TEST_F(StoryEventTest, EveryOptionOfEveryEventEndsInOneCompletion) {
    for (const std::string name : ordinaryEvents) {
        // Each path is the options chosen, one for each panel; every path is played from a freshly opened event.
        std::vector<std::vector<int>> paths{{}};
        int played = 0;
        while (!paths.empty()) {
            const std::vector<int> path = paths.back();
            paths.pop_back();
            // Earlier paths have spent goods and health, so both are topped up for each path. An
            // option that could not be paid for would be locked and fail the check further down.
            Stock();
            run->SetHealth(Story().hero->MaxHealth());
            // A path is replayed from its start, so its chances must fall the same way each time.
            Random::Seed(1);
            // The node has to be there before the event ends, as its own completion is checked. It
            // is also made before Open clears the counters, so making it cannot count as a signal
            // of the event.
            const Ref<BaseNodeController> node = OpenNode(name);
            const Ref<EventContentBase> event = Open(name);
            Settle();
            for (const int index : path) {
                // A roll may end the event sooner than it did when the path was found.
                if (signals.nodeComplete + signals.battles > 0) break;
                // The Ref turns false once its card is gone, so this catches a card that closed
                // without a completion or a battle.
                ASSERT_TRUE(event) << name << " closed in the middle of a path";
                Choose(event, index);
                Settle();
                // A banner between two panels has to be read before the next choice. One that
                // follows the end is left to Finish, which gives it time to appear.
                if (signals.nodeComplete + signals.battles == 0) ReadBanners();
            }
            // Opening alone must not end an event: the empty path never counts as finished, and
            // goes on to the checks that ask for an open card with options.
            if (!path.empty() && signals.nodeComplete + signals.battles > 0) {
                Finish();
                SCOPED_TRACE(name + " after " + std::to_string(path.size()) + " choices");
                // Checking the sum rules out a doubled completion and a battle together with a
                // completion in one go.
                EXPECT_EQ(signals.battles + signals.nodeComplete, 1) << "a battle, or the node completed once";
                // After a battle the node waits for the battle's own banner, which is won or lost elsewhere.
                EXPECT_EQ(signals.nodeAnimationEnd, signals.battles == 0 ? 1 : 0) << "the node on the map";
                EXPECT_EQ(node->justComplete, signals.battles == 0);
                EXPECT_FALSE(event) << "the card stays open";
                EXPECT_EQ(signals.routeComplete, 0);
                // Each path makes its own node and has to remove it in both branches, or nodes of
                // earlier paths would still be there to react to later completions.
                node->self.Destroy();
                ++played;
                continue;
            }
            ASSERT_TRUE(event) << name;
            ASSERT_FALSE(event->Buttons().empty()) << name << " shows no option";
            // A panel that is still open: play each of its options in turn.
            for (int i = 0; i < static_cast<int>(event->Buttons().size()); ++i) {
                // With the bag stocked and health full no option has a reason to be locked, so a
                // locked one fails the test and is not skipped.
                ASSERT_TRUE(event->Buttons()[i]->IsInteractable()) << name << " option " << i;
                std::vector<int> longer = path;
                longer.push_back(i);
                paths.push_back(longer);
            }
            // This path has only discovered the panel. The card is closed without a choice, and
            // two frames pass before the next path opens a card of its own.
            event->Close();
            node->self.Destroy();
            RunFrames(2);
        }
        EXPECT_GT(played, 0) << name;
    }
}

// Plays each quest event against one made-up quest. Progress starts at 3 so that adding and
// setting can be told apart: adding one gives 4 and setting gives 1, whereas from 0 both would
// give 1.
TEST_F(StoryEventTest, AQuestGoalMovesItsQuestOnceAndEndsTheRoute) {
    QuestData quest;
    quest.id = 990;
    Story().questLog->activeQuests.push_back(std::make_shared<QuestState>(quest.id));
    const auto state = Story().questLog->GetQuestState(quest.id);

    for (const std::string name : questEvents) {
        SCOPED_TRACE(name);
        state->curProgress = 3;
        // Open returns the base type, so the quest part is fetched as a component of the same
        // object.
        const Ref<QuestGoalEvent> event = Open(name).Get()->self.GetComponent<QuestGoalEvent>();
        // The event keeps a pointer to a local, which works because `quest` is declared outside
        // the loop and each event is closed before the test returns. It is set before the first
        // choice, which may already move the quest.
        event->questData = &quest;
        Settle();
        // Takes the first option of up to three panels, as some events have pages before their
        // goal. It stops as soon as the route has ended, since the buttons are locked from then
        // on.
        for (int taps = 0; taps < 3 && signals.routeComplete == 0 && !event->Buttons().empty(); ++taps) {
            Choose(event, 0);
            Settle();
            // This event holds its goal back until its cutscene is gone. No cutscene is watched
            // here, so its end is fired by hand, after a check that progress has not moved yet.
            if (name == "AwakenASleepingGiantQuestEvent" && signals.routeComplete == 0) {
                EXPECT_EQ(state->curProgress, 3) << "before the cutscene is over";
                CommonEvents::FireCutsceneDestroyed();
            }
        }
        const bool adds = name == "AQuickSurveyQuestEvent" || name == "SpitshineQuestEvent";
        EXPECT_EQ(state->curProgress, adds ? 4 : 1);
        EXPECT_EQ(signals.routeComplete, 1);
        EXPECT_EQ(signals.nodeComplete, 0) << "the route's end completes it";
        for (const Ref<EventOptionButton>& button : event->Buttons()) EXPECT_FALSE(button->IsInteractable());
        // Fired for each event, also for those without a cutscene, to show that a late signal does
        // not end the route a second time.
        CommonEvents::FireCutsceneDestroyed();
        EXPECT_EQ(signals.routeComplete, 1) << "only once";
        event->Close();
        RunFrames(2);
    }
}

TEST_F(StoryEventTest, ALossNeverTakesTheLastPointOfHealth) {
    const int max = Story().hero->MaxHealth();
    // A fifth of 50 is 10, which is all the health the hero is given below. With a smaller maximum
    // the loss could be under 9 and the cap would not be tested.
    ASSERT_GE(max, 50);
    run->SetHealth(10);
    Open("SnackBitesBackEvent");
    Settle();
    Tap("Remove the bristles individually");
    Settle();
    EXPECT_TRUE(Shows("Lose 9 health")) << "a fifth of " << max << ", capped";
    Tap("Lose 9 health");
    Finish();
    EXPECT_EQ(run->health, 1);

    // At 1 health nothing more is lost, though the blow still lands.
    int updates = 0;
    // Subscribed only now, so that updates from the first event are not counted.
    const Subscription health = CommonEvents::OnHealthUpdate.Subscribe([&] { ++updates; });
    // Calls the loss directly, without choosing an option. Health stays at 1, yet the update is
    // still raised once.
    Open("SnackBitesBackEvent")->LoseHealth(0.3f);
    EXPECT_EQ(run->health, 1);
    EXPECT_EQ(updates, 1);
}

// Clearing the thorns costs three tenths of the maximum health. Exactly that much is not enough,
// as it would leave 0; one point more is, and leaves exactly 1.
TEST_F(StoryEventTest, TheThornsCanBeClearedOnlyWithHealthToSpare) {
    const int cost = EventContentBase::GetAbsoluteHealthValue(0.3f);
    for (const int health : {cost, cost + 1}) {
        SCOPED_TRACE(health);
        run->SetHealth(health);
        const Ref<EventContentBase> event = Open("ThornyChestEvent");
        Settle();
        ASSERT_EQ(event->Buttons().size(), 2u);
        EXPECT_EQ(event->Buttons()[0]->IsInteractable(), health > cost);
        EXPECT_EQ(Shows("You don't have enough health left"), health <= cost);
        if (health > cost) {
            Tap(event->Buttons()[0]->self);
            Finish();
            EXPECT_EQ(run->health, 1);
            EXPECT_EQ(signals.nodeComplete, 1);
            EXPECT_EQ(signals.bannerEnd, 1);
        } else {
            event->Close();
            RunFrames(2);
        }
    }
}

// Two options are tapped with no Settle between them. Health shows that the first one worked, and
// the gold is compared so that an effect of the second on it would show.
TEST_F(StoryEventTest, ASecondTapFindsTheButtonsLocked) {
    run->SetHealth(10);
    const int gold = Story().inventory->GetNumGold();
    const Ref<EventContentBase> event = Open("ForkInTheRoadEvent");
    Settle();
    Tap(event->Buttons()[0]->self);
    Tap(event->Buttons()[1]->self);
    Finish();
    EXPECT_EQ(run->health, 10 + EventContentBase::GetAbsoluteHealthValue(0.2f));
    EXPECT_EQ(Story().inventory->GetNumGold(), gold);
    EXPECT_EQ(signals.nodeComplete, 1);
    EXPECT_EQ(signals.animationStart, 1);
}

// Owning exactly the price is enough: 30 gold buys the tonic and leaves 0. A loss larger than the
// amount owned stops at 0 too, so losing 100 of 30 gold does not leave a debt.
TEST_F(StoryEventTest, ExactAmountsAreEnoughAndRemovalsStopAtNothing) {
    struct Case {
        const char* event;
        const char* resource;
        int owned;
        std::vector<const char*> taps;
        // Null where the case does not look at omens; the run's omens are then left unchecked.
        const char* omen;
    };
    const Case cases[] = {
        {"CureForEveryAilmentEvent", "gold", 30, {"Honeycomb Tonic"}, "valor"},
        {"BarricadeBluesEvent", "wood", 5, {"Help them build it", "Gain Valor omen"}, "valor"},
        {"HowlingAtTheMoonEvent", "bindings", 5, {"Improve the effigy", "Gain Valor omen"}, "valor"},
        {"MannersMakethManEvent", "gold", 30, {"Leave the Vudezada", "Lose 100 gold"}, nullptr},
        {"BuyerBewareEvent", "gold", 4, {"Smoky blue tonic", "Walk away"}, nullptr},
    };
    Inventory& bag = *Story().inventory;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.event);
        const LootData* resource = &Definitions::Get<LootData>(test.resource);
        // Emptied and then filled, because the cases share one bag and each needs its exact
        // amount.
        bag.RemoveLoot(resource, bag.GetNumLoot(resource));
        bag.AddGenericLoot({{resource, test.owned}});
        // Three cases give the same omen in the same run. Without this, the check for exactly one
        // omen would fail from the second case on.
        run->omenIds.clear();
        const Ref<EventContentBase> event = Open(test.event);
        Settle();
        for (const char* tap : test.taps) {
            Choose(event, tap);
            Settle();
        }
        Finish();
        EXPECT_EQ(bag.GetNumLoot(resource), 0);
        EXPECT_EQ(signals.nodeComplete, 1);
        if (test.omen) EXPECT_THAT(run->omenIds, testing::ElementsAre(Definitions::Get<OmenData>(test.omen).id));
    }
}

// A chest that takes the last key leaves it stored with nothing left, and nothing left is no key.
TEST_F(StoryEventTest, ASpentKeyOpensNoTreacherousTreasure) {
    Inventory& bag = *Story().inventory;
    const LootData* key = &Definitions::Get<LootData>("skeleton-key");
    bag.RemoveLoot(key, bag.GetNumLoot(key));
    bag.AddItem({key, 1});
    bag.RemoveKey(1);
    // Makes sure of the starting point: the spent key is still an entry of the bag, with quantity
    // 0. If the entry were dropped, the test would no longer tell a count from a mere look at the
    // entries.
    ASSERT_THAT(ToJsonText(bag.items), testing::HasSubstr(R"({"id":0,"quantity":0})"));
    const int gold = bag.GetNumGold();

    const Ref<EventContentBase> event = Open("TreacherousTreasureEvent");
    Settle();
    // Looked up here and not through Choose, because the button is only read: its second line and
    // its lock are checked, and it is never tapped.
    const auto open = std::ranges::find_if(
        event->Buttons(), [](const Ref<EventOptionButton>& button) { return button->mainText.GetText() == "Open it"; });
    ASSERT_NE(open, event->Buttons().end());
    EXPECT_EQ((*open)->subText.GetText(), "No skeleton key found");
    EXPECT_FALSE((*open)->IsInteractable());
    Choose(event, "Stand perfectly still");
    Settle();
    Choose(event, "Lose 100 gold");
    Finish();
    // The loss stops at zero: 250 gold becomes 150, and 40 becomes 0.
    EXPECT_EQ(bag.GetNumGold(), std::max(0, gold - 100));
}

TEST_F(StoryEventTest, ThePoolsDealOrdinaryEventsOnly) {
    // Returns the message of the refusal, or an empty text when the pool is accepted. The pool is
    // a copy, so the bad entry never reaches the shared definition.
    const auto refusal = [](const std::string& eventTemplate) -> std::string {
        EventListData pool = Definitions::Get<EventListData>("woods-events");
        pool.eventOptions.push_back({.eventTemplate = eventTemplate});
        try {
            pool.Check();
        } catch (const FormatError& error) {
            return error.what();
        }
        return "";
    };
    // The control case: the pool with an ordinary event added passes, so the refusals below come
    // from the added entry and not from the pool itself.
    EXPECT_EQ(refusal("BuyerBewareEvent"), "");
    EXPECT_THAT(refusal("SearchPartyQuestEvent"), testing::HasSubstr("a quest's own event"));
    EXPECT_THAT(refusal("RestEventContent"), testing::HasSubstr("cannot be drawn from a pool"));
    EXPECT_THAT(refusal("TreasureEvent"), testing::HasSubstr("cannot be drawn from a pool"));

    // The refusals above use made-up entries; this opens each entry of the defined pools and makes
    // sure that none carries a quest goal.
    for (const EventListData* pool : Definitions::All<EventListData>()) {
        for (const ZoneEvent& entry : pool->eventOptions) {
            SCOPED_TRACE(pool->name + ": " + entry.eventTemplate);
            const Ref<EventContentBase> event =
                box->OpenRegionEvent(entry.eventTemplate, &Definitions::Get<RouteData>("emerald-acres"));
            EXPECT_FALSE(event->self.GetComponent<QuestGoalEvent>());
            event->Close();
            RunFrames(2);
        }
    }
}

}  // namespace
}  // namespace Tessal
