/*
 * Drives the route map, the region map and the scenery of an adventure in the running game, mostly
 * by taps and global events. The route tests put a run in place with StartRun, open the adventure
 * scene with OpenMap, and then read the run, the map's nodes and the screen. They hold on to the
 * run by shared pointer, so they can still read it after it has ended. The later tests need no
 * run: they place a region map, an altar or a parallax board on the overlay, and the last one
 * checks a plain colour function.
 */
#include "base/Enum.h"
#include "base/Lists.h"
#include "game/adventure/backgrounds/Backgrounds.h"
#include "game/adventure/encounters/AltarLandmark.h"
#include "game/adventure/encounters/LandmarkEncounter.h"
#include "game/adventure/events/EventContentBase.h"
#include "game/adventure/map/MapController.h"
#include "game/adventure/map/RegionMap.h"
#include "game/adventure/nodes/NodeControllers.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/FrontierData.h"
#include "game/adventure/world/InvasionData.h"
#include "game/adventure/world/RegionData.h"
#include "game/adventure/world/RouteData.h"
#include "game/camp/frontier/FrontierMenu.h"
#include "game/camp/invasions/InvasionMenu.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/core/events/MapEvents.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

class MapTest : public StoryTest {
protected:
    // The base must set up the story first, since the tutorials are finished on its account. Left
    // open, they could come between a test and the screens it taps.
    void SetUp() override {
        StoryTest::SetUp();
        PreparedAccount::FinishTutorials();
    }

    static const RouteData& Acres() { return Definitions::Get<RouteData>("emerald-acres"); }

    /// A run on Emerald Acres with that goal, and its nodes as the map would generate them.
    static std::shared_ptr<AdventureState> StartRun(int goalId) {
        // The order counts: the run learns its route and goal, is started, and only then receives
        // its nodes. They come from the same goal id, so the last node fits the goal that the run
        // was given.
        const auto run = std::make_shared<AdventureState>();
        run->Initialize(Acres().id, goalId, Story().hero->MaxHealth());
        run->StartAdventure();
        run->InitializeRouteNodesFile(Acres().GenerateNodes(goalId));
        return run;
    }

    /// Opens the route map and waits until its current node is open to a tap.
    Ref<MapController> OpenMap() {
        // The scene and its nodes take some frames to appear, so this polls for both. The 8 s then
        // outlast the opening scroll: a route of 12 nodes needs 12 * 0.5 + 1.75 = 7.75 s.
        App::GoToScene(SceneName::Adventure);
        Ref<MapController> map;
        RunUntil([&] {
            map = Scenes::FindComponent<MapController>();
            return map && !map->nodes.empty();
        });
        RunSeconds(8);
        return map;
    }

    void AwaitCamp() {
        RunUntil([] { return Scenes::ActiveName() == "Camp"; });
    }
};

TEST_F(MapTest, ARestoredRunResumesAtItsNodeWithItsHealth) {
    const auto run = StartRun(0);
    run->SetNodeComplete(0);
    run->UpdateCurNode(1);
    run->SetHealth(45);
    // Clears the mark on the last node, so that finding it set below proves that opening the map
    // restores it.
    run->route.back()->final = false;

    const Ref<MapController> map = OpenMap();
    EXPECT_TRUE(run->route.back()->final);
    EXPECT_TRUE(map->CurNode()->active);
    EXPECT_EQ(map->CurNode()->state->id, 1);
    // Only node 0 was completed, yet it is the map's last entry: the map lists its nodes from the
    // goal back to the start, the reverse of run->route. It must show as completed without
    // counting as completed just now, which would move the map on again.
    EXPECT_TRUE(map->nodes.back()->justComplete == false && map->nodes.back()->state->completed);
    EXPECT_TRUE(Shows(fmt::format("45 / {}", Story().hero->MaxHealth())));
}

TEST_F(MapTest, AFreshRouteScrollsDownToItsFirstNodeBeforeOpeningIt) {
    const auto run = StartRun(0);
    App::GoToScene(SceneName::Adventure);
    Ref<MapController> map;
    RunUntil([&] {
        map = Scenes::FindComponent<MapController>();
        return map && !map->nodes.empty();
    });
    // The scroll waits 1.75 s and takes half a second for each node, two at least; the node opens as it ends.
    const double opens = std::max(2.0, 0.5 * static_cast<double>(run->route.size())) + 1.75;
    // A route of 3 nodes opens after max(2, 1.5) + 1.75 = 3.75 s, one of 10 after 5 + 1.75 = 6.75
    // s. The two checks below stand 0.2 s before and 0.2 s after that moment.
    const SceneObject first = map->CurNode()->self;
    RunSeconds(opens - 0.2);
    EXPECT_EQ(first.Number("open"), 0);
    RunSeconds(0.4);
    EXPECT_EQ(first.Number("open"), 1);
}

TEST_F(MapTest, ALostBattleEndsTheRunOnceAndWhatComesLaterChangesNothing) {
    const auto run = StartRun(0);
    const Ref<MapController> map = OpenMap();

    // The second report arrives while the first is still being handled, and must not end the run
    // again.
    AdventureEvents::FireEncounterComplete(false);
    AdventureEvents::FireEncounterComplete(false);
    RunSeconds(0.6);
    EXPECT_TRUE(map->adventureEnded);
    EXPECT_FALSE(CardAdventureState::OnAdventure());

    // A node or a banner that reports late must not write to the run, nor bring it back.
    MapEvents::FireNodeComplete();
    MapEvents::FireAdventureComplete();
    // The run is no longer the current one, but the test's own pointer still reaches it. A late
    // completion would show here as a completed first node or as a current node past 0.
    EXPECT_FALSE(run->route.front()->completed);
    EXPECT_EQ(run->curNodeId, 0);
    EXPECT_FALSE(CardAdventureState::OnAdventure());
    AwaitCamp();
}

TEST_F(MapTest, ARunWhoseGoalIsGoneEndsAndReturnsToCamp) {
    const auto run = std::make_shared<AdventureState>();
    // The route has no goal 99. StartRun cannot serve here because it would generate nodes for the
    // goal, so the run goes to the map without any and the map has to give it up by itself.
    run->Initialize(Acres().id, 99, Story().hero->MaxHealth());
    run->StartAdventure();
    App::GoToScene(SceneName::Adventure);
    AwaitCamp();
    EXPECT_FALSE(CardAdventureState::OnAdventure());
}

TEST_F(MapTest, TheTreasureEndsTheRunWhenItsBannerCloses) {
    const auto run = StartRun(1);
    const int last = run->route.back()->id;
    // Completes every node but the last and then stands on that one, so that a single tap on the
    // treasure leads straight to the end of the run.
    for (int id = 0; id < last; ++id) run->SetNodeComplete(id);
    run->UpdateCurNode(last);
    const Ref<MapController> map = OpenMap();

    Tap("Treasure");
    RunUntilShown("Loot Found");
    // The treasure is a fresh draw among the route's treasure goals, which prefers what the player lacks.
    const Inventory& inventory = *Story().inventory;
    EXPECT_TRUE(inventory.HasLoot(&Definitions::Get<LootData>("offering")) ||
                inventory.HasLoot(&Definitions::Get<LootData>("skeleton-key")));
    // A second goal reached while the banner is up adds nothing.
    MapEvents::FireAdventureComplete();
    RunSeconds(2);
    Tap("Continue");
    // Two banners follow each other: closing the loot banner brings up the one for the route, and
    // the run ends only once that one is closed too. The 2 s before each tap let the banner finish
    // coming in.
    RunUntilShown("Route Complete");
    RunSeconds(2);
    Tap("Continue");
    RunUntil([&] { return map->adventureEnded; });

    // The treasure node heard the same banner end after the map, and its completion came too late.
    EXPECT_FALSE(run->route.back()->completed);
    EXPECT_FALSE(CardAdventureState::OnAdventure());
    EXPECT_TRUE(Story().milestones->IsMilestoneComplete(Milestones::Milestone::RouteComplete));
    AwaitCamp();
}

TEST_F(MapTest, EveryQuestsOwnEventMovesItsQuestOnceAndShowsOneRouteComplete) {
    // Several routes can share one quest event. Each event template is played once, on the first
    // goal that has it, and the set's size is checked at the end.
    std::set<std::string> played;
    for (const RouteData* route : Definitions::All<RouteData>()) {
        for (const RouteGoalData& goal : route->goals) {
            if (!goal.quest || goal.nodeType != RouteNodeType::Event) continue;
            const std::string event = goal.quest->requirements.eventTemplate;
            if (!played.insert(event).second) continue;
            SCOPED_TRACE(route->name + ": " + event);

            // The quest is under way, and the run stands at its last node, the quest's own event.
            auto state = Story().questLog->GetQuestState(goal.quest->id);
            // A quest that the story already tracks keeps its state object. Adding a second one
            // for the same id would leave the test watching a state that the event may not change.
            if (!state) {
                state = std::make_shared<QuestState>(goal.quest->id);
                Story().questLog->activeQuests.push_back(state);
            }
            // From 3 the two outcomes look different: a step forward gives 4 and a reset gives 1.
            // From 0 a step forward would also give 1, and from 1 a reset would not show at all.
            state->curProgress = 3;
            const auto run = std::make_shared<AdventureState>();
            run->Initialize(route->id, goal.id, Story().hero->MaxHealth());
            run->StartAdventure();
            run->InitializeRouteNodesFile(route->GenerateNodes(goal.id));
            const int last = run->route.back()->id;
            for (int id = 0; id < last; ++id) run->SetNodeComplete(id);
            run->UpdateCurNode(last);
            const Ref<MapController> map = OpenMap();
            Tap("Event");

            // Takes the first option of every panel, and watches the screen until the camp.
            int banners = 0;
            bool showing = false;
            // Holds the starting value and then each new value as it appears. Two changes in a row
            // therefore give three entries, where a look at the final value alone would miss the
            // first.
            std::vector<int> progress{state->curProgress};
            for (int frame = 0; Scenes::ActiveName() != "Camp"; ++frame) {
                // Ends the test after 3,600 frames if the run gets stuck, instead of looping for
                // ever.
                ASSERT_LT(frame, 60 * 60) << "the run does not end";
                RunFrames();
                if (state->curProgress != progress.back()) progress.push_back(state->curProgress);
                const bool shows = Shows("Route Complete");
                // Counts only the change from hidden to shown, so a banner that stays up for 100
                // frames adds one, and a banner that goes and comes back adds two.
                banners += shows && !showing;
                showing = shows;
                // Progress and banner are looked at in every frame, but taps come only on every
                // 30th, which leaves the screen time to answer the last one.
                if (frame % 30 != 0) continue;
                // The event's own options come first, then Skip, then Continue. A card whose first
                // button cannot be pressed yet falls through to the other two.
                if (const auto card = Scenes::FindComponent<EventContentBase>();
                    card && !card->Buttons().empty() && card->Buttons().front()->IsInteractable()) {
                    Tap(card->Buttons().front()->self);
                } else if (Shows("Skip")) {
                    Tap("Skip");
                } else if (Shows("Continue")) {
                    Tap("Continue");
                }
            }
            // These two events add one step to the quest, so 3 becomes 4. The others set it to 1.
            const bool adds = event == "AQuickSurveyQuestEvent" || event == "SpitshineQuestEvent";
            EXPECT_THAT(progress, testing::ElementsAre(3, adds ? 4 : 1)) << "one change of progress";
            EXPECT_EQ(banners, 1);
            EXPECT_FALSE(CardAdventureState::OnAdventure());
            RunSeconds(1);
        }
    }
    EXPECT_EQ(played.size(), 11u) << "every quest's own event is some route's goal";
}

TEST_F(MapTest, AConfirmedRouteStartsOneRunAndTheRegionMapStaysUntilTheSceneChanges) {
    const RegionData* region = &Definitions::Get<RegionData>("wandering-woods");
    const Ref<RegionMap> regionMap = Instantiate<RegionMap>(region->mapTemplate, App::OverlayParent());
    regionMap->Initialize(region);
    RunSeconds(1);
    Tap("Emerald Acres");
    RunSeconds(1);
    const Ref<RouteConfirmMenu> menu = Scenes::FindComponent<RouteConfirmMenu>();
    ASSERT_TRUE(menu);
    // Picks the option by its goal id and not by its place in the list, since the checks below
    // expect goal 0.
    Tap(FirstOrNull(menu->pathOptions, [](const Ref<RouteOption>& option) { return option->goalId == 0; })->self);
    Tap("Set Out");
    const auto run = Story().curAdventure;
    ASSERT_TRUE(run && run->IsActive());
    EXPECT_EQ(run->goalId, 0);
    EXPECT_EQ(run->health, Story().hero->MaxHealth());

    // Everything a player could still do while the scene is changing: choose again, confirm
    // another goal, close the menu, go back. The run must stay the same object with goal 0, and
    // both menus must stay alive until the scene has changed.
    menu->Select();
    CampEvents::FireRouteConfirm(&Acres(), 1, RouteNodeType::Treasure, RouteLength::Medium);
    menu->Close();
    regionMap->GoBack();
    RunSeconds(0.5);
    EXPECT_EQ(Story().curAdventure, run);
    EXPECT_EQ(run->goalId, 0);
    EXPECT_TRUE(regionMap && menu);
    RunUntil([] { return Scenes::ActiveName() == "Adventure"; });
}

TEST_F(MapTest, TheFrontierAndTheInvasionShowOnceFoundAndOpenTheirMenus) {
    const RegionData* region = &Definitions::Get<RegionData>("wandering-woods");
    const auto open = [&] {
        const Ref<RegionMap> map = Instantiate<RegionMap>(region->mapTemplate, App::OverlayParent());
        map->Initialize(region);
        RunSeconds(1);
        return map;
    };
    // Nothing has been found yet, so neither name may show. This map has to go before the second
    // one opens, or Shows and Tap could meet the nodes of the old one.
    Ref<RegionMap> map = open();
    EXPECT_FALSE(Shows("The Divide Frontier"));
    EXPECT_FALSE(Shows("Invasion"));
    map->Destroy();
    RunFrames(2);

    Story().milestones->SetRouteFound(Definitions::Get<FrontierData>("divide-frontier").id);
    Story().milestones->SetRouteFound(Definitions::Get<InvasionData>("scout-invasion").id);
    // Opens the region map anew after the two finds, so that it is built with both of them known.
    map = open();
    Tap("The Divide Frontier");
    RunSeconds(0.5);
    const Ref<FrontierMenu> frontier = Scenes::FindComponent<FrontierMenu>();
    ASSERT_TRUE(frontier);
    frontier->Close();
    RunSeconds(0.5);
    // The invasion lies far below the frontier, out of sight; a script's tap scrolls to it (standalone-battles.play).
    const Ref<InvasionNode> invasion = Scenes::FindComponent<InvasionNode>();
    ASSERT_TRUE(invasion);
    invasion->OpenInvasionMenu();
    RunSeconds(0.5);
    EXPECT_TRUE(Scenes::FindComponent<InvasionMenu>());
    // The region map must still exist beneath the menus that were opened from it.
    EXPECT_TRUE(map);
}

TEST_F(MapTest, AnAltarOpensItsEventAndTakesOneOffering) {
    const Ref<AltarLandmark> altar = Instantiate<AltarLandmark>("AltarBoard", App::OverlayParent());
    RunFrames(2);
    Tap("Approach");
    RunSeconds(1);
    // The event opens as a child of the altar, so the search starts there and not in the whole
    // scene.
    EXPECT_TRUE(altar->self.GetComponentInChildren<EventContentBase>());

    const std::vector<SceneObject> children = altar->self.Children();
    const Button approach(*FindIf(children, [](const SceneObject& child) { return child.Name() == "approachButton"; }));
    EXPECT_TRUE(approach.IsInteractable());
    // Stands in for the event reporting its gift. The button was usable until then, so the check
    // after it shows that the offering itself closes the altar to a second one.
    AdventureEvents::FireOfferingGiven();
    EXPECT_FALSE(approach.IsInteractable());
}

TEST_F(MapTest, LayersFollowTheCameraByAFractionAndStripsLeapfrogEachOther) {
    const SceneObject board = Instantiate("ParallaxBoard", App::OverlayParent());
    RunFrames(2);
    // The camera is the first child of the object that holds the layer.
    const SceneObject camera = board.GetComponentInChildren<Parallax>()->self.Parent().Children().front();
    const SceneObject layer = board.GetComponentInChildren<Parallax>()->self;
    const Vec2 start = layer.Position();
    camera.SetPosition(camera.Position() + Vec2{4, 2});
    RunFrames(2);
    // The camera moved by 4 and 2, so this layer follows by a quarter across, 4 / 4 = 1, and by an
    // eighth upwards, 2 / 8 = 0.25.
    EXPECT_NEAR(layer.Position().x - start.x, 1, 1e-4f);
    EXPECT_NEAR(layer.Position().y - start.y, 0.25f, 1e-4f);

    // The strip at x 2 is 8 wide, and its partner at 10: once the screen's left edge passes 6, it goes to 13.8.
    const auto strips = board.GetComponentsInChildren<InfiniteBG>();
    const SceneObject strip = strips.at(0)->self;
    // Half the width of the view is 0.5 * 19.2 * aspect, so adding it to 6 puts the left edge of
    // the screen exactly there, whatever the window's shape. The strip reaches from -2 to 6. With
    // 0.1 less the edge is at 5.9 and the strip must stay; with 0.1 more it is at 6.1 and the
    // strip must jump.
    camera.SetPosition({6 + 0.5f * 19.2f * Camera(camera).Aspect() - 0.1f, camera.Position().y});
    RunFrames(2);
    EXPECT_NEAR(strip.Position().x, 2, 1e-4f);
    camera.SetPosition({6 + 0.5f * 19.2f * Camera(camera).Aspect() + 0.1f, camera.Position().y});
    RunFrames(2);
    EXPECT_NEAR(strip.Position().x, 13.8f, 1e-4f);
}

TEST_F(MapTest, APanelOfGroundTakesItsPlaceAndPicturesAndALandmarkLeavesForTheMap) {
    const SceneObject board = Instantiate("ParallaxBoard", App::OverlayParent());
    RunFrames(2);
    // The panel gets a pointer to this data, so it is declared in the test's own scope and
    // outlives every check on the panel.
    BGPanelData data;
    data.mainGroundSprite = {"places/woods/near"};
    data.foreGroundSprite = {"places/woods/ground"};
    const Ref<BGPanel> panel = board.GetComponentInChildren<BGPanel>();
    panel->Initialize(&data, 3, -1);
    RunFrames();
    EXPECT_EQ(panel->self.LocalPosition(), (Vec2{3, -1}));
    const Image main{panel->self.Children().at(0)};
    EXPECT_EQ(main.GetSprite(), data.mainGroundSprite);
    EXPECT_EQ(Image(panel->self.Children().at(1)).GetSprite(), data.foreGroundSprite);
    // Rules out zero first, since two widths of 0 would also pass the comparison that follows.
    EXPECT_GT(panel->Width(), 0);
    EXPECT_EQ(panel->Width(), main.Size().x);

    int backToMap = 0;
    // Records every fade with its duration, delay and revert flag. The exact list below therefore
    // also fails if leaving fades the music twice.
    std::vector<std::tuple<float, float, bool>> fades;
    const Subscription leaving = AdventureEvents::OnBackToMap.Subscribe([&] { ++backToMap; });
    const Subscription fading = AudioEvents::OnFadeOutMusic.Subscribe(
        [&](float duration, float delay, bool revert) { fades.emplace_back(duration, delay, revert); });
    Tap("Leave");
    EXPECT_EQ(backToMap, 1);
    EXPECT_THAT(fades, testing::ElementsAre(std::tuple{0.25f, 0.f, false}));
}

TEST_F(MapTest, TheAmbientLightBlendsThroughEachPhaseInTwoHalves) {
    using enum TimeManager::TimeOfDay;
    namespace Colors = App::Colors;
    // The colour midway between two others, channel by channel: from 0.2 to 0.6 it gives 0.4.
    const auto halfway = [](Color a, Color b) { return a + (b - a) * 0.5f; };
    // Dusk runs from day to its own colour in its first half and on to night in its second, so a
    // completion of 0.25 is halfway through the first blend and 0.75 halfway through the second.
    // Dawn does the same from night to day. Night and day keep one colour whatever their
    // completion.
    const struct {
        TimeManager::TimeOfDay phase;
        float completion;
        Color expected;
    } cases[] = {
        {Dusk, 0.25f, halfway(Colors::AmbientDay, Colors::AmbientDusk)},
        {Dusk, 0.5f, Colors::AmbientDusk},
        {Dusk, 0.75f, halfway(Colors::AmbientDusk, Colors::AmbientNight)},
        {Dawn, 0.25f, halfway(Colors::AmbientNight, Colors::AmbientDawn)},
        {Dawn, 1, Colors::AmbientDay},
        {Night, 0.3f, Colors::AmbientNight},
        {Day, 0.9f, Colors::AmbientDay},
    };
    for (const auto& [phase, completion, expected] : cases) {
        const Color light = AmbientColour(phase, completion);
        EXPECT_NEAR(light.r, expected.r, 1e-5f) << EnumName(phase) << " " << completion;
        EXPECT_NEAR(light.g, expected.g, 1e-5f) << EnumName(phase) << " " << completion;
        EXPECT_NEAR(light.b, expected.b, 1e-5f) << EnumName(phase) << " " << completion;
    }
}

}  // namespace
}  // namespace Tessal
