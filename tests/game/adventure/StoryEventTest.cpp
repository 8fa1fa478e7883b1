#include "game/adventure/events/EventBox.h"
#include "game/adventure/events/EventContentBase.h"
#include "game/adventure/events/EventListData.h"
#include "game/adventure/events/QuestGoalEvents.h"
#include "game/adventure/run/AdventureState.h"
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

LootInstance Loot(std::string_view name, int quantity = 1) {
    return {&Definitions::Get<LootData>(name), quantity};
}

/// What an event told the map, from opening to closing.
struct Signals {
    int nodeComplete = 0;
    int eventComplete = 0;
    int animationStart = 0;
    int bannerEnd = 0;
    int battles = 0;
    int routeComplete = 0;
};

/// Stands in for the route map: a run, an event box, and the buses that the map would hear.
class StoryEventTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        run = std::make_shared<AdventureState>();
        run->Initialize(0, 0, Story().hero->MaxHealth());
        run->StartAdventure();
        box = Instantiate<EventBox>(App::OverlayParent());
        const auto count = [](int& counter) { return [&counter] { ++counter; }; };
        subscriptions.push_back(MapEvents::OnNodeComplete.Subscribe(count(signals.nodeComplete)));
        subscriptions.push_back(CommonEvents::OnEventComplete.Subscribe(count(signals.eventComplete)));
        subscriptions.push_back(MapEvents::OnNodeCompleteAnimationStart.Subscribe(count(signals.animationStart)));
        subscriptions.push_back(CommonEvents::OnBannerScreenEnd.Subscribe(count(signals.bannerEnd)));
        subscriptions.push_back(MapEvents::OnAdventureComplete.Subscribe(count(signals.routeComplete)));
        subscriptions.push_back(MapEvents::OnCustomBattleStart.Subscribe(
            [this](const std::vector<const EnemyData*>&) { ++signals.battles; }));
    }

    /// Enough of everything that no option is out of reach.
    static void Stock() {
        Inventory& bag = *Story().inventory;
        bag.AddGenericLoot(
            {Loot("gold", 1000), Loot("wood", 20), Loot("bindings", 20), Loot("skeleton-key", 2), Loot("offering", 2)});
    }

    Ref<EventContentBase> Open(const std::string& name) {
        signals = {};
        if (name == "RestEventContent") return box->OpenRest(Definitions::Get<LootTable>("loot-woods").table);
        if (name == "ThornyChestEvent") return box->OpenThornyChest(Definitions::Get<LootTable>("loot-woods").table);
        if (name == "TreasureEvent") return box->OpenTreasure(Definitions::Get<LootTable>("loot-woods").table);
        return box->OpenRegularEvent(name);
    }

    /// Until the options have slid in.
    void Settle() { RunSeconds(2.6); }

    void Choose(const Ref<EventContentBase>& event, int index) {
        ASSERT_LT(index, static_cast<int>(event->Buttons().size()));
        ASSERT_TRUE(event->Buttons()[index]->IsInteractable());
        Tap(event->Buttons()[index]->self);
    }

    /// Steps through the pages of any banner on the screen.
    void ReadBanners() {
        for (int pages = 0; Shows("Continue") && pages < 10; ++pages) {
            Tap("Continue");
            RunSeconds(1.5);
        }
    }

    /// Reads any banner, and lets the card close.
    void Finish() {
        RunSeconds(2);
        ReadBanners();
        RunSeconds(1);
    }

    std::shared_ptr<AdventureState> run;
    Ref<EventBox> box;
    Signals signals;
    std::vector<Subscription> subscriptions;
};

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

const char* const questEvents[] = {
    "AQuickSurveyQuestEvent",  "AwakenASleepingGiantQuestEvent", "BaitAndSwitchEvent",
    "GrowingPainsQuestEvent",  "InMemoriamQuestEvent",           "KindredSpiritsQuestEvent",
    "OutLikeALightQuestEvent", "RiseFromTheAshesQuestEvent",     "SearchPartyQuestEvent",
    "SpitshineQuestEvent",     "ThisEndsHereQuestEvent",
};

TEST_F(StoryEventTest, EveryOptionOfEveryEventEndsInOneCompletion) {
    for (const std::string name : ordinaryEvents) {
        // Each path is the options chosen, one for each panel; every path is played from a freshly opened event.
        std::vector<std::vector<int>> paths{{}};
        int played = 0;
        while (!paths.empty()) {
            const std::vector<int> path = paths.back();
            paths.pop_back();
            Stock();
            run->SetHealth(Story().hero->MaxHealth());
            const Ref<EventContentBase> event = Open(name);
            Settle();
            for (const int index : path) {
                ASSERT_TRUE(event) << name << " closed in the middle of a path";
                Choose(event, index);
                Settle();
                if (signals.nodeComplete + signals.battles == 0) ReadBanners();
            }
            if (!path.empty() && signals.nodeComplete + signals.battles > 0) {
                Finish();
                SCOPED_TRACE(name + " after " + std::to_string(path.size()) + " choices");
                EXPECT_EQ(signals.battles + signals.nodeComplete, 1) << "a battle, or the node completed once";
                if (signals.battles == 0) EXPECT_GE(signals.eventComplete + signals.bannerEnd, 1);
                EXPECT_FALSE(event) << "the card stays open";
                EXPECT_EQ(signals.routeComplete, 0);
                ++played;
                continue;
            }
            ASSERT_TRUE(event) << name;
            ASSERT_FALSE(event->Buttons().empty()) << name << " shows no option";
            // A panel that is still open: play each of its options in turn.
            for (int i = 0; i < static_cast<int>(event->Buttons().size()); ++i) {
                ASSERT_TRUE(event->Buttons()[i]->IsInteractable()) << name << " option " << i;
                std::vector<int> longer = path;
                longer.push_back(i);
                paths.push_back(longer);
            }
            event->Close();
            RunFrames(2);
        }
        EXPECT_GT(played, 0) << name;
    }
}

TEST_F(StoryEventTest, AQuestGoalMovesItsQuestOnceAndEndsTheRoute) {
    QuestData quest;
    quest.id = 990;
    Story().questLog->activeQuests.push_back(std::make_shared<QuestState>(quest.id));
    const auto state = Story().questLog->GetQuestState(quest.id);

    for (const std::string name : questEvents) {
        SCOPED_TRACE(name);
        state->curProgress = 3;
        const Ref<QuestGoalEvent> event = Open(name).Get()->self.GetComponent<QuestGoalEvent>();
        event->questData = &quest;
        Settle();
        for (int taps = 0; taps < 3 && signals.routeComplete == 0 && !event->Buttons().empty(); ++taps) {
            Choose(event, 0);
            Settle();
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
        CommonEvents::FireCutsceneDestroyed();
        EXPECT_EQ(signals.routeComplete, 1) << "only once";
        event->Close();
        RunFrames(2);
    }
}

TEST_F(StoryEventTest, ThePoolsDealOrdinaryEventsOnly) {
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
