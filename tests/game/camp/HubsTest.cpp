/*
 * Plays through the camp and other hubs: visiting players, conversations, quests, taps, the rating
 * prompt and the figures that come and go. Most tests open the camp scene, change the story or
 * raise an event, let simulated time pass and then look at what is on screen. Quests and
 * conversations feed each other: a finished talk raises a quest start, and a quest that is ready
 * unlocks its hand-in talk. A hub is rebuilt when it is opened again, so a reference to the old
 * controller no longer holds afterwards.
 */
#include "base/Lists.h"
#include "engine/Inspector.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scenes.h"
#include "engine/world/Skeleton.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/HubData.h"
#include "game/camp/collections/CollectableSkeleton.h"
#include "game/camp/collections/CollectionMenu.h"
#include "game/camp/conversations/ConversationController.h"
#include "game/camp/conversations/ConversationLog.h"
#include "game/camp/conversations/Speaker.h"
#include "game/camp/conversations/SpeakerData.h"
#include "game/camp/crafting/CraftingMenu.h"
#include "game/camp/hubs/HubController.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/camp/rating/RatingMenu.h"
#include "game/camp/scene/CampController.h"
#include "game/core/events/CampEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/scenes/SceneName.h"
#include "game/core/services/RemoteConfig.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

class HubsTest : public StoryTest {
protected:
    // Waits for the controller to exist and then two seconds more for the camp to settle. The
    // controller is looked up afresh at the end.
    Ref<HubController> OpenCamp() {
        App::GoToScene(SceneName::Camp);
        RunUntil([] { return Scenes::FindComponent<HubController>() != nullptr; });
        RunSeconds(2);
        return Scenes::FindComponent<HubController>();
    }

    static const SpeakerData& Marlow() { return Definitions::Get<SpeakerData>("marlow"); }
};

TEST_F(HubsTest, APlayerWhoVisitedStandsInTheCampBesideThePlayer) {
    // Kept for later, since `App::UserId()` follows whoever is signed in.
    const std::string ann = App::UserId();
    App::save->Logout();
    RunFrames(2);
    Await(PreparedAccount::Register("bob@example.com"));
    const std::string bob = App::UserId();
    App::save->SaveAvatarAtHub(0);
    // Has to come before the logout, while Bob is still the signed-in player whose data is stored.
    Store();
    App::save->Logout();
    RunFrames(2);
    Await(App::auth->SignIn(Email, PreparedAccount::Password));
    Await(App::save->LoadOrCreateAll(true));
    ASSERT_EQ(App::UserId(), ann);

    const Ref<HubController> hub = OpenCamp();
    // One for Ann herself and one for Bob.
    ASSERT_EQ(hub->hubAvatars.size(), 2u);
    EXPECT_EQ(hub->playersAvatarState.id, ann);
    int shown = 0;
    for (const Ref<HubAvatar>& spot : hub->avatarSpots) {
        // The player's own spot is told apart by its flag. Among the others only one may be
        // active, and it must hold Bob; spots without a visitor stay hidden.
        if (*spot->isPlayerAvatar) {
            EXPECT_EQ(spot->state.id, ann);
        } else if (spot->self.IsActive()) {
            EXPECT_EQ(spot->state.id, bob);
            ++shown;
        }
    }
    EXPECT_EQ(shown, 1);

    // Whichever way a spot faces, its figure stands upright: the place that takes taps is above the feet.
    int facingLeft = 0;
    for (const Ref<HubAvatar>& spot : hub->avatarSpots) {
        // Spots without a visitor are switched on and given the player's avatar too, so that the
        // check covers all of them and not just the two in use.
        spot->self.SetActive(true);
        spot->Initialize(hub->playersAvatarState, spot->idleAnimation);
        const SceneObject tapArea =
            FirstOrNull(spot->self.Children(), [](const SceneObject& child) { return child.Name() == "tapArea"; });
        // Positions grow upwards here, so a figure turned on its head would have its tap area
        // below the spot.
        EXPECT_GT(tapArea.Position().y, spot->self.Position().y);
        if (*spot->targetScale < 0) ++facingLeft;
    }
    // Without a spot that faces left, the loop above would pass without having tested the mirrored
    // case.
    EXPECT_GT(facingLeft, 0);
}

// The camp's spots that face left are mirrored by their pose alone, and none stands on its head.
TEST_F(HubsTest, AVisitorWhoFacesLeftIsMirroredAndStandsUpright) {
    App::save->Logout();
    RunFrames(2);
    // Three visitors and the player are enough to fill all the spots, which the loop below insists
    // on.
    for (const char* visitor : {"bob@example.com", "cai@example.com", "dee@example.com"}) {
        Await(PreparedAccount::Register(visitor));
        App::save->SaveAvatarAtHub(0);
        Store();
        App::save->Logout();
        RunFrames(2);
    }
    Await(App::auth->SignIn(Email, PreparedAccount::Password));
    Await(App::save->LoadOrCreateAll(true));

    const Ref<HubController> hub = OpenCamp();
    int facingLeft = 0;
    for (const Ref<HubAvatar>& spot : hub->avatarSpots) {
        ASSERT_TRUE(spot->self.IsActive());
        // The mirroring may show only in the sign of the x scale. The item's own scale number
        // stays 1 and so does the y scale; a negative y would turn the figure over.
        EXPECT_EQ(spot->self.Number("scale"), 1);
        EXPECT_EQ(spot->self.Scale().y, 1);
        if (spot->self.Scale().x < 0) ++facingLeft;
    }
    EXPECT_EQ(facingLeft, 2);
}

TEST_F(HubsTest, ANicknameShowsAsItWasTypedAndFollowsAChange) {
    // The tags are part of the name and must be shown as text, not applied as styling.
    App::save->user->nickname = "<b>Ann</b> <shake>!</shake>";
    OpenCamp();
    EXPECT_TRUE(Shows("<b>Ann</b> <shake>!</shake>"));

    // As the nickname dialog of a platform opened over the hub leaves it.
    App::save->user->nickname = "Annika";
    // The label follows this event, so the camp need not be opened again after the nickname
    // changes.
    PlatformEvents::FireNicknameUpdated();
    RunFrames(2);
    EXPECT_TRUE(Shows("Annika"));
    EXPECT_FALSE(Shows("<shake>"));
}

TEST_F(HubsTest, StoryConversationsComeInOrderAndSmallTalkChangesNothing) {
    const SpeakerData& marlow = Marlow();
    const Conversation* first = marlow.GetConversation(false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->conversationLabel, "start-getting-an-edge");

    const QuestData* started = nullptr;
    // The returned subscriptions are held in variables so that both listeners last until the end
    // of the test.
    const auto onStart = CommonEvents::OnQuestStart.Subscribe([&](const QuestData* quest, float) { started = quest; });
    bool completeRaised = false;
    const auto onComplete =
        CommonEvents::OnQuestComplete.Subscribe([&](const QuestData*, bool, float) { completeRaised = true; });

    // Plays a conversation without tapping through its lines: the outcomes are processed directly,
    // then the overlay is closed and given time to go.
    const auto play = [this, &marlow](const Conversation* conversation) {
        const Ref<ConversationController> overlay =
            Instantiate<ConversationController>("ConversationOverlay", App::OverlayParent());
        // The shared pointer is built on an empty owner, so it points at the conversation without
        // owning it. The speaker's definition keeps the conversation, and nothing is deleted when
        // the overlay lets go.
        overlay->Initialize(&marlow, std::shared_ptr<const Conversation>(std::shared_ptr<void>(), conversation));
        RunSeconds(1);
        overlay->ProcessOutcomes();
        overlay->Close();
        RunSeconds(2);
    };
    play(first);
    // The talk must raise the quest's start with the shared definition, and must not raise a
    // completion along with it.
    EXPECT_EQ(started, &Definitions::Get<QuestData>("quest-getting-an-edge"));
    EXPECT_FALSE(completeRaised);
    EXPECT_TRUE(Story().conversationLog->IsConversationCompleted(marlow.id, "start-getting-an-edge"));

    // The hand-in waits for the wood; meanwhile only small talk is left, and only until Marlow has spoken once.
    Story().questLog->StartQuest(started->id);
    // Passing `false` allows small talk and passing `true` leaves it out. With the story talk done
    // and the hand-in not ready, the first gives a casual line and the second gives nothing.
    const Conversation* next = marlow.GetConversation(false);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->conversationLabel.starts_with("casual-marlow-")) << next->conversationLabel;
    EXPECT_EQ(marlow.GetConversation(true), nullptr);

    // Takes a copy of the list, so the comparison after the small talk is with the earlier state
    // and not with the live log.
    const auto logged = Story().conversationLog->GetSpeakerLog(marlow.id).completedConversations;
    play(next);
    EXPECT_EQ(Story().conversationLog->GetSpeakerLog(marlow.id).completedConversations, logged);
}

/// The item of that id inside `object`, or none.
SceneObject Inside(const SceneObject& object, std::string_view id) {
    // Searches depth first and returns the first match, so with a repeated id the earlier branch
    // wins.
    for (const SceneObject& child : object.Children()) {
        if (child.Name() == id) return child;
        // An empty object counts as false, so a branch without a match lets the search go on to
        // the next child.
        if (const SceneObject found = Inside(child, id)) return found;
    }
    return {};
}

TEST_F(HubsTest, ATapOnTheSpeechBoxItsArrowOrTheSceneAboveRevealsOrGoesOn) {
    const Conversation* conversation = Marlow().GetConversation(false);
    ASSERT_NE(conversation, nullptr);
    // Each of the three places moves on by one line, from index 0 to 3, so the conversation needs
    // at least 4 lines.
    ASSERT_GE(conversation->dialogue.size(), 4u);
    const Ref<ConversationController> overlay =
        Instantiate<ConversationController>("ConversationOverlay", App::OverlayParent());
    overlay->Initialize(&Marlow(), std::shared_ptr<const Conversation>(std::shared_ptr<void>(), conversation));
    const SceneObject box = Inside(overlay->self, "conversationContainer");
    const SceneObject arrow = Inside(overlay->self, "nextIcon");
    ASSERT_TRUE(box && arrow);
    // The first tap has to land while a line is still typing, so the test waits for the typing to
    // begin.
    RunUntil([&] { return overlay->dialogueRevealInProgress; });

    const auto line = [&] { return overlay->dialogueIndex; };
    // Each place: a tap while the line types shows it whole, and the next goes on.
    const Vec2 above = {box.ScreenRect().Center().x, box.ScreenRect().min.y / 2};
    for (const auto& [place, tap] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"the box", [&] { Tap(box); }}, {"its arrow", [&] { Tap(arrow); }}, {"the scene above", [&] {
                                                                                      // Presses a bare screen point, since no particular
                                                                                      // item is meant. Screen y grows downwards, so half
                                                                                      // of the box's top edge lies midway between the top
                                                                                      // of the screen and the box: a top edge at 600 gives
                                                                                      // 300.
                                                                                      Pointer::Press(above);
                                                                                      Pointer::Release(above);
                                                                                      RunFrames();
                                                                                  }}}) {
        const int before = line();
        // Long enough for part of the line to appear, short enough that it is still typing, as the
        // next check demands.
        RunSeconds(0.2);
        ASSERT_TRUE(overlay->dialogueRevealInProgress) << place;
        tap();
        EXPECT_FALSE(overlay->dialogueRevealInProgress) << place;
        // The first tap may only complete the text; moving on as well would skip a line the player
        // has not read.
        EXPECT_EQ(line(), before) << place;
        tap();
        EXPECT_EQ(line(), before + 1) << place;
        // The next place needs a line that is typing again, so the round ends once the new one has
        // begun.
        RunUntil([&] { return overlay->dialogueRevealInProgress; });
    }
}

// What is drawn in front takes the tap: Marlow, over the campfire's spot behind him, and an arrow at the edge over him.
TEST_F(HubsTest, ATapOnMarlowTalksToHimAndAShownChatArrowOverHimTakesItsOwn) {
    Story().milestones->SetMilestoneComplete(Milestones::Milestone::CardTutorialComplete);
    const Ref<HubController> hub = OpenCamp();
    const SceneObject marlow = Inside(hub->self, "marlow");
    ASSERT_TRUE(marlow);
    const SceneObject figure = Inside(marlow, "figureButton");
    ASSERT_TRUE(figure);
    // The bubble comes some time after the hub itself, so it is waited for separately.
    RunUntil([] { return Scenes::FindComponent<ChatBubble>() != nullptr; });
    RunSeconds(2);

    const SceneObject arrow = Scenes::FindWithTag("ChatArrowLeft");
    ASSERT_TRUE(arrow);
    const Vec2 atArrow = arrow.ScreenRect().Center();
    for (const bool shown : {true, false}) {
        // -1 shows the arrow on the left edge and 0 hides it.
        CampEvents::FireChatBubbleVisible(shown ? -1 : 0);
        RunFrames();
        // The same point is tested in both states. While shown, the arrow must be what a tap there
        // would reach; once hidden, it must no longer catch the tap.
        EXPECT_EQ(Inspector::PathAt(atArrow).find("chatArrowLeft") != std::string::npos, shown) << shown;
    }

    const Ref<ChatBubble> bubble = Scenes::FindComponent<ChatBubble>();
    ASSERT_TRUE(bubble && bubble->visible);
    // The figure overlaps the campfire's spot, so the tap must open the conversation and must not
    // open the collection menu behind it.
    Tap(figure);
    RunSeconds(1);
    EXPECT_NE(Scenes::FindComponent<ConversationController>(), nullptr);
    EXPECT_EQ(Scenes::FindComponent<CollectionMenu>(), nullptr);
}

TEST_F(HubsTest, TheHandInIsOfferedOnceTheQuestIsReady) {
    const QuestData& edge = Definitions::Get<QuestData>("quest-getting-an-edge");
    // The hand-in needs its opening talk done and its quest started, so both are set by hand. With
    // the quest still unfinished, there is nothing to offer yet.
    Story().conversationLog->SetConversationComplete(Marlow().id, "start-getting-an-edge");
    Story().questLog->StartQuest(edge.id);
    EXPECT_EQ(Marlow().GetConversation(true), nullptr);

    // Makes the quest ready without gathering anything, which leaves its readiness as the only
    // change between the two checks.
    Story().questLog->GetQuestState(edge.id)->ForceComplete();
    const Conversation* handIn = Marlow().GetConversation(true);
    ASSERT_NE(handIn, nullptr);
    EXPECT_EQ(handIn->conversationLabel, "complete-getting-an-edge");
}

TEST_F(HubsTest, OpeningTheHubOnScreenRebuildsItWithoutASave) {
    const Ref<HubController> before = OpenCamp();
    // Clears any save request left from opening the camp, so the last check sees only what
    // reopening does.
    TakeGameSave();
    CampEvents::FireOpenHub(before->hubData);
    RunSeconds(2);
    const Ref<HubController> after = Scenes::FindComponent<HubController>();
    ASSERT_TRUE(after);
    // A reference turns false once its object is destroyed, which shows that the hub was built
    // anew rather than kept.
    EXPECT_FALSE(before);
    EXPECT_FALSE(TakeGameSave());
}

TEST_F(HubsTest, TheWayBackToCampAsksFirstDuringARun) {
    OpenCamp();
    CampEvents::FireOpenHub(&Definitions::Get<HubData>("vudezada-lab"));
    RunSeconds(2);
    ASSERT_EQ(Scenes::FindComponent<HubController>()->hubData->id, 1);

    const auto run = std::make_shared<AdventureState>();
    run->Initialize(0, 0, 100);
    // With a run set in the story, the tap on "Camp" must bring up a question instead of leaving
    // at once.
    Story().SetCurAdventure(run);
    Tap("Camp");
    RunSeconds(1);
    EXPECT_TRUE(Shows("Return to Camp"));
    // Until the question is answered, the player stays in the lab, which is hub 1.
    EXPECT_EQ(Scenes::FindComponent<HubController>()->hubData->id, 1);
}

TEST_F(HubsTest, AcceptingAQuestAsksForARatingOnceTheRatingQuestIsDone) {
    // The quest comes from the remote configuration, so the test reads it there and does not fix
    // an id of its own.
    const int ratingQuest = App::remoteConfig->GetInt("quest_to_complete_for_rating");
    OpenCamp();
    const QuestData* edge = &Definitions::Get<QuestData>("quest-getting-an-edge");
    CommonEvents::FireQuestAccepted(edge);
    // The prompt comes with a delay, so the wait is longer than that delay; a shorter one could
    // pass merely because the menu had not come yet.
    RunSeconds(1.5);
    EXPECT_FALSE(Scenes::FindComponent<RatingMenu>());

    Story().questLog->CompleteQuest(ratingQuest);
    CommonEvents::FireQuestAccepted(edge);
    // The menu must not be there after 0.5 seconds but must be there after 1.5, so the delay lies
    // between the two.
    RunSeconds(0.5);
    EXPECT_FALSE(Scenes::FindComponent<RatingMenu>());
    RunSeconds(1);
    const Ref<RatingMenu> menu = Scenes::FindComponent<RatingMenu>();
    ASSERT_TRUE(menu);
    menu->Close();
    RunSeconds(1);

    // Once the prompt has been shown and closed, accepting a quest again must not bring it back.
    CommonEvents::FireQuestAccepted(edge);
    RunSeconds(1.5);
    EXPECT_FALSE(Scenes::FindComponent<RatingMenu>());
}

TEST_F(HubsTest, TheCraftingBenchWaitsUntilTheCardsTutorialHasEnded) {
    // Takes the milestone away so that the camp opens with the cards tutorial still to be done.
    Story().milestones->RemoveMilestone(Milestones::Milestone::CardTutorialComplete);
    OpenCamp();
    const Ref<CampController> camp = Scenes::FindComponent<CampController>();
    RunSeconds(1);
    // During the tutorial this call must simply do nothing.
    camp->OpenCraftingMenu();
    RunFrames(2);
    EXPECT_FALSE(Scenes::FindComponent<CraftingMenu>());

    // Opening the cards menu is the tutorial's last step; once its fade is over, the bench opens.
    camp->OpenCardMenu();
    RunSeconds(2);
    EXPECT_TRUE(Story().milestones->IsMilestoneComplete(Milestones::Milestone::CardTutorialComplete));
    camp->OpenCraftingMenu();
    RunFrames(2);
    EXPECT_TRUE(Scenes::FindComponent<CraftingMenu>());
}

TEST_F(HubsTest, MarlowsAnimalsStandInTheCampOnceTheyAreHome) {
    const auto& biscuit = Definitions::Get<CollectableLootData>("biscuit");
    const auto& admiral = Definitions::Get<CollectableLootData>("admiral");
    Story().inventory->AddCollectable({&biscuit, 1});
    Ref<HubController> camp = OpenCamp();
    // Captures `camp` by reference, so after the reassignment further down the same helper
    // searches the new hub.
    const auto figureOf = [&camp](const CollectableLootData& animal) {
        for (const Ref<CollectableSkeleton>& each : camp->self.GetComponentsInChildren<CollectableSkeleton>()) {
            if (*each->data == &animal) return each;
        }
        // Throws if the camp has no such figure at all, which keeps a missing animal apart from
        // one that is there but hidden.
        throw std::out_of_range(animal.name);
    };
    const Ref<CollectableSkeleton> home = figureOf(biscuit);
    EXPECT_TRUE(home->self.IsActive());
    EXPECT_EQ(home->self.As<Skeleton>().GetRig().Name(), "animals/biscuit");
    // The admiral's figure is part of the camp from the start and is only switched off, so the
    // search still finds it.
    EXPECT_FALSE(figureOf(admiral)->self.IsActive());

    // One that comes home while the camp is open is there at the next visit.
    Story().inventory->AddCollectable({&admiral, 1});
    RunSeconds(1);
    EXPECT_FALSE(figureOf(admiral)->self.IsActive());
    // Opening the same hub again rebuilds it. Figures fetched before this belong to the old hub
    // and must not be used afterwards.
    CampEvents::FireOpenHub(camp->hubData);
    RunSeconds(2);
    camp = Scenes::FindComponent<HubController>();
    ASSERT_TRUE(camp);
    EXPECT_TRUE(figureOf(admiral)->self.IsActive());
}

TEST_F(HubsTest, LuminooksPeopleComeAndGoWithTheQuests) {
    QuestLog& log = *Story().questLog;
    // Quest 0 is completed before the board is created, so the first checks cover how it sets
    // itself up from the log.
    log.CompleteQuest(0);
    const SceneObject board = Instantiate("LuminookBoard", App::OverlayParent());
    RunFrames(2);
    // Looks only at the board's direct children and throws for an unknown name, so that a misspelt
    // one cannot pass as hidden.
    const auto shown = [&board](std::string_view name) {
        for (const SceneObject& child : board.Children()) {
            if (child.Name() == name) return child.IsActive();
        }
        throw std::out_of_range(std::string(name));
    };
    EXPECT_FALSE(shown("sinclairObj"));
    EXPECT_TRUE(shown("ashaarObj"));
    EXPECT_TRUE(shown("runaObj"));
    for (const SceneObject& child : board.Children()) {
        // The skeleton sits on the first child of the person's item, not on the item itself.
        if (child.Name() == "runaObj") EXPECT_EQ(Skeleton(child.Children().at(0)).CurrentAnimation(), "idle-battle");
    }

    // No frames run before the checks that follow, so the open board has to react as the quest is
    // completed.
    log.CompleteQuest(1);
    EXPECT_TRUE(shown("sinclairObj"));
    EXPECT_FALSE(shown("ashaarObj"));

    // After quest 2 both Sinclair, who came with quest 1, and Runa, who was there from the start,
    // must be gone.
    log.CompleteQuest(2);
    EXPECT_FALSE(shown("sinclairObj"));
    EXPECT_FALSE(shown("runaObj"));
    EXPECT_FALSE(shown("willowObj"));
}

}  // namespace
}  // namespace Tessal
