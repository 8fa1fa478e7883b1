/*
 * Runs the commands and the named members of the debug tool against a story save and checks the
 * records they change. Commands are called on the shared DebugTool instance, while switches and
 * milestones are also written and read as text through their DebugMember, as found by name in the
 * tool's groups. Several commands lead through the title scene, which loads the records anew, so
 * those tests let time pass and then fetch the story objects again. Others compare counts before
 * and after, or reload the save to prove that a change was stored.
 */
#include <numeric>

#include "base/Files.h"
#include "base/Lists.h"
#include "engine/device/Notifications.h"
#include "engine/scene/Scenes.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/RegionData.h"
#include "game/adventure/world/RegionNodeData.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/CommonEvents.h"
#include "game/devtools/DebugTool.h"
#include "game/devtools/GameSettings.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/progress/EducationState.h"
#include "game/learning/progress/FlashCardState.h"
#include "game/onboarding/notifications/NotificationsManager.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/CollectionData.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/UserSaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

class DebugToolTest : public StoryTest {
protected:
    static DebugTool& Tool() { return DebugTool::Instance; }

    // Searches the groups in order and returns the first member with exactly this name, upper and
    // lower case included. An unknown name throws, so a renamed member fails the test instead of
    // being skipped.
    static const DebugMember& Member(const std::string& name) {
        // Static so that the returned reference outlives the call. The next call refills the list,
        // so use a member at once and do not keep the reference.
        static std::vector<DebugGroup> groups;
        groups = Tool().Groups();
        for (const DebugGroup& group : groups) {
            for (const DebugMember& member : group.members) {
                if (member.name == name) return member;
            }
        }
        throw std::invalid_argument("No member " + name);
    }
};

TEST_F(DebugToolTest, GoingToATargetQuestFindsItsRoutesAndHubsAndSurvivesTheTitlesLoad) {
    struct Case {
        int target;
        std::vector<int> routes;
        std::vector<int> hubs;
        int hub;
    };
    // Each row gives the target quest, the routes and hubs that must be found, and the current
    // hub. Target 20, for example, needs routes 0 to 8 and hubs 1 and 2, and puts the player in
    // hub 2.
    const Case cases[] = {
        {1, {0}, {}, 0},
        {20, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {1, 2}, 2},
        {38, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {1, 2, 3}, 3},
    };
    for (const Case& expected : cases) {
        Tool().targetQuest = expected.target;
        Tool().GoToTargetQuest();
        // The title scene loads the records again; what the command wrote must be what it finds.
        RunSeconds(4);
        // Fetched after the wait, because the load at the title may have replaced the object that
        // the command wrote to.
        const Milestones& found = *Story().milestones;
        EXPECT_THAT(found.foundRoutes, ElementsAreArray(expected.routes)) << expected.target;
        EXPECT_THAT(found.foundHubs, ElementsAreArray(expected.hubs)) << expected.target;
        EXPECT_EQ(Story().curHubId, expected.hub) << expected.target;
        EXPECT_TRUE(found.IsMilestoneComplete(Milestones::Milestone::BoosterPackBought));
        // The game's record is kept as JSON text inside one field of the document, so the hub is
        // looked for as a piece of that text. A missing field gives an empty text and a failed
        // match rather than an exception.
        EXPECT_THAT(Stored("/games/tessal_saga").value("vodizoGame", ""),
                    HasSubstr("\"curHubId\":" + std::to_string(expected.hub)));
    }
}

TEST_F(DebugToolTest, TheLevelAndTheCardsAreGranted) {
    Tool().targetLevel = 5;
    Tool().SetLevelToTarget();
    EXPECT_EQ(Story().hero->exp, 17);

    // The deck is filled first, so that the cards granted below can go only to the collection and
    // the deck must stay at its maximum size.
    CardLibrary& library = *Story().cardLibrary;
    while (!library.deck->IsFull()) library.AddCard(App::assets->StoryData()->cards.front()->id);
    // Counted after the filling. The command then has to add five copies of each card in the story
    // data.
    const std::size_t owned = library.allCards.size();
    Tool().AddAllCardsToDeck();
    EXPECT_EQ(library.allCards.size(), owned + 5 * App::assets->StoryData()->cards.size());
    EXPECT_EQ(library.deck->cards.size(), CardDeck::MAX_DECK_SIZE);
}

TEST_F(DebugToolTest, AllButOneCardOfTheFocusIsCompleted) {
    // The focus and its categories have to be loaded before the command runs, for it works on the
    // cards of the current focus.
    Await(CurEducation().StartLoadingCurriculum(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
    CurEducationState().SetMinCardsToComplete(3);
    Tool().SetAllButOneQuestionComplete();

    std::vector<std::shared_ptr<FlashCardData>> cards;
    // Goes through the focus in the order of its category ids and not in the order of the
    // curriculum, because the card left unfinished is the last one in that order.
    for (const int id : CurEducationState().curCategoryIds) {
        for (const auto& category : App::curriculumManager->allCategories) {
            if (category->id == id) cards.insert(cards.end(), category->flashCards.begin(), category->flashCards.end());
        }
    }
    // With a single card there would be no completed one to compare with the one left over.
    ASSERT_GT(cards.size(), 1u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const FlashCardState* state = CurEducationState().GetFlashCardState(cards[i]->id);
        ASSERT_NE(state, nullptr);
        // Three answers complete a card here. Of four cards the first three have 3 answers and the
        // last has 2, one short of completion.
        EXPECT_EQ(state->NumAnswers(), i + 1 == cards.size() ? 2 : 3) << i;
    }
    Tool().DeleteCurrentQuestionsData();
    EXPECT_EQ(CurEducationState().GetFlashCardState(cards.front()->id), nullptr);
}

TEST_F(DebugToolTest, CompletingTheFocusTwiceCountsEachCardOnceAndADeleteRecountsThroughAReload) {
    Await(CurEducation().StartLoadingCurriculum(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
    CurEducationState().SetMinCardsToComplete(2);
    int cards = 0;
    int firstCard = -1;
    for (const auto& category : App::curriculumManager->allCategories) {
        if (!Contains(CurEducationState().curCategoryIds, category->id)) continue;
        cards += static_cast<int>(category->flashCards.size());
        // Remembers one card of the focus, whose state must be gone at the end; -1 means that none
        // has been found yet.
        if (firstCard < 0 && !category->flashCards.empty()) firstCard = category->flashCards.front()->id;
    }
    ASSERT_GT(cards, 1);
    // The number of completed cards is kept in three places: the summary of the curriculum, the
    // user's record under the language pair, and the education state. They must agree, and they
    // are read anew at each call because a reload can replace the objects.
    const auto counts = [] {
        const std::string pair = std::to_string(CurEducation().curLanguagePairId);
        return std::vector{CurEducation().CurCurriculumSummary()->completedCards,
                           App::save->user->numCompletedFlashCards.at(pair), CurEducationState().completedCards};
    };
    // Stores the save and loads it again, so the counts compared afterwards come from the records
    // and not from what was left in memory.
    const auto reload = [this] {
        Store();
        Load();
        RunSeconds(1);
    };

    Tool().SetAllQuestionsComplete();
    // The second run finds the cards complete already and must not add them to the counts again.
    Tool().SetAllQuestionsComplete();
    EXPECT_THAT(counts(), testing::Each(cards));
    reload();
    EXPECT_THAT(counts(), testing::Each(cards));

    Tool().DeleteCurrentQuestionsData();
    EXPECT_THAT(counts(), testing::Each(0));
    // Without this reload, counts that were cleared in memory but not in the records would go
    // unnoticed.
    reload();
    EXPECT_THAT(counts(), testing::Each(0));
    EXPECT_EQ(CurEducationState().GetFlashCardState(firstCard), nullptr);
}

TEST_F(DebugToolTest, WithoutAnAdventureCommandsDoNothingAndMilestonesReadFalse) {
    Story().milestones->SetMilestoneComplete(Milestones::Milestone::RouteStarted);
    EXPECT_EQ(Member("RouteStarted").read(), "true");

    // Makes a game without an adventure the current one. Story() still reaches the adventure's
    // records, which is how the test sees that they stay untouched.
    App::save->games->SetCurrentGame(App::assets->GetGame(GameTitle::ChampionsOfOmbervale));
    const int gold = Story().inventory->GetNumGold();
    Tool().GetThousandGold();
    Member("RouteStarted").write("false");
    EXPECT_EQ(Story().inventory->GetNumGold(), gold);
    // The member reads false because there is no current adventure, although the milestone itself
    // is still complete, as the next line shows.
    EXPECT_EQ(Member("RouteStarted").read(), "false");
    EXPECT_TRUE(Story().milestones->IsMilestoneComplete(Milestones::Milestone::RouteStarted));
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TEST_F(DebugToolTest, TheSwitchesOfBothHoldersAreFields) {
    Member("NeverDie").write("true");
    Member("FastTraining").write("true");
    Member("ForcedQuestion").write("1101");
    // The ease is chosen by the name of its enumerator, so the text has to match that name.
    Member("SetEase").write("OutBack");
    EXPECT_TRUE(App::settings->neverDie);
    EXPECT_TRUE(Tool().fastTraining);
    EXPECT_EQ(*App::settings->forcedQuestion, 1101);
    EXPECT_EQ(Tool().autoScrollEase, Ease::OutBack);
    EXPECT_EQ(Member("userId").read(), App::UserId());
}

TEST_F(DebugToolTest, TheQuickToolsAndTheCheatsSetTheSwitchesTheyName) {
    GameSettings& settings = *App::settings;
    Tool().FastBattles();
    EXPECT_TRUE(*settings.maxDamage && *settings.cardUseOnFailure && *settings.alwaysFourAnswers);
    EXPECT_TRUE(Tool().skipQuestions);
    // FastBattles() has just set this switch. It is cleared so that EasyAnswers() has to set it by
    // itself.
    Tool().skipQuestions = false;
    Tool().EasyAnswers();
    EXPECT_TRUE(Tool().skipQuestions);
    Tool().SetNeverDie();
    EXPECT_TRUE(*settings.neverDie);
    Tool().SetBalanceMode();
    EXPECT_TRUE(*settings.balanceMode);
    const bool gear = Tool().unlockAllGear;
    // Toggled twice, so the switch ends as it began whatever its value was at the start.
    Tool().ToggleUnlockAllGear();
    EXPECT_NE(Tool().unlockAllGear, gear);
    Tool().ToggleUnlockAllGear();
    EXPECT_EQ(Tool().unlockAllGear, gear);

    // Pairs the name under which the tool lists a switch with a direct look at the field behind
    // it. The names follow no single style of capitals and have to be spelled as the tool lists
    // them.
    const std::pair<const char*, std::function<bool()>> switches[] = {
        {"maxDamage", [&] { return *settings.maxDamage; }},
        {"hitEnemyToLowHealth", [&] { return *settings.hitEnemyToLowHealth; }},
        {"hitPlayerToLowHealth", [&] { return *settings.hitPlayerToLowHealth; }},
        {"maxDamageTaken", [&] { return *settings.maxDamageTaken; }},
        {"NeverDie", [&] { return *settings.neverDie; }},
        {"cardUseOnFailure", [&] { return *settings.cardUseOnFailure; }},
        {"balanceMode", [&] { return *settings.balanceMode; }},
        {"alwaysFourAnswers", [&] { return *settings.alwaysFourAnswers; }},
        {"AlwaysDrawCharacter", [&] { return *settings.alwaysDrawCharacter; }},
        {"alwaysTrueOrFalse", [&] { return *settings.alwaysTrueOrFalse; }},
        {"AlwaysWordBuilder", [&] { return *settings.alwaysWordBuilder; }},
        {"unlimitedAdrenaline", [&] { return *settings.unlimitedAdrenaline; }},
        {"levelPerBattle", [&] { return *settings.levelPerBattle; }},
        {"allEventNodes", [&] { return *settings.allEventNodes; }},
        {"AllInvasionWavesUnlocked", [&] { return *settings.allInvasionWavesUnlocked; }},
        {"SkipQuestions", [] { return Tool().skipQuestions; }},
        {"FastTraining", [] { return Tool().fastTraining; }},
        {"SeeAllLevelRewards", [] { return Tool().seeAllLevelRewards; }},
        {"allGearUnlocked", [] { return Tool().unlockAllGear; }},
        {"ForceFrontierRegularEnemies", [] { return Tool().forceFrontierEnemy; }},
        {"ForceFrontierBossOrChampion", [] { return Tool().forceFrontierBossOrChampion; }},
    };
    for (const auto& [name, value] : switches) {
        // Both values are written, so a switch that happened to be on already cannot pass
        // unnoticed. The field and the member's own text must then agree.
        for (const bool on : {true, false}) {
            Member(name).write(on ? "true" : "false");
            EXPECT_EQ(value(), on) << name;
            EXPECT_EQ(Member(name).read(), on ? "true" : "false") << name;
        }
    }
    Member("SetAutoScrollDuration").write("2.5");
    Member("SetAutoScrollDelay").write("0.75");
    Member("targetLevel").write("7");
    // Text that is no number must neither throw nor change the target, which stays at 1.
    Member("targetQuest").write("not a number");
    // Both numbers are exact in binary, so comparing floats for equality is reliable here.
    EXPECT_EQ(Tool().autoScrollDuration, 2.5f);
    EXPECT_EQ(Tool().autoScrollDelay, 0.75f);
    EXPECT_EQ(Tool().targetLevel, 7);
    EXPECT_EQ(Tool().targetQuest, 1);
}

TEST_F(DebugToolTest, EachStoryCheckpointCompletesItsQuestsAndFindsItsRoutesAndHubs) {
    // The first number says how many quests are complete, counted from id 0, and the second does
    // the same for routes. With 5 and 3, quests 0 to 4 and routes 0 to 2 must be done. Hubs are
    // listed in full because they do not start at 0.
    struct Case {
        void (DebugTool::*command)();
        int quests;
        int routes;
        std::vector<int> hubs;
    };
    // Taken from the story data, so the last checkpoint still means the whole story when quests
    // are added.
    const int allQuests = static_cast<int>(App::assets->StoryData()->quests.size());
    const Case cases[] = {
        {&DebugTool::SetDataAfterTimberKing, 2, 2, {}},
        {&DebugTool::SetDataToLab, 5, 3, {1}},
        {&DebugTool::SetDataToOdys, 13, 6, {1}},
        {&DebugTool::CompleteWanderingWoods, 14, 7, {1, 2}},
        {&DebugTool::FightNogelvi, 32, 12, {1, 2}},
        {&DebugTool::CompleteUndergrowth, 34, 13, {1, 2}},
        {&DebugTool::BasicLuminookHsub, 38, 15, {1, 2, 3}},
        {&DebugTool::CompleteLuminookHub, 40, 15, {1, 2, 3}},
        {&DebugTool::CompleteDreamlight, allQuests, 20, {1, 2, 3}},
    };
    for (const Case& expected : cases) {
        (Tool().*expected.command)();
        RunSeconds(4);
        // The commands end at the title. If a scene change is still under way, the records read
        // below would not be the reloaded ones, so the test stops.
        ASSERT_EQ(Scenes::ActiveName(), "TitleScene");
        const QuestLog& quests = *Story().questLog;
        for (int id = 0; id < expected.quests; ++id)
            EXPECT_TRUE(quests.QuestIsCompleted(id)) << expected.quests << " " << id;
        // The first quest after the checkpoint must be open, which catches a command that
        // completes one too many. For the whole story this id lies just past the last quest.
        EXPECT_FALSE(quests.QuestIsCompleted(expected.quests)) << expected.quests;
        EXPECT_EQ(quests.LastQuestComplete(), expected.quests == allQuests) << expected.quests;
        // Round brackets make a list of that length, which is then numbered from 0; braces would
        // make a list with a single number in it.
        std::vector<int> routes(expected.routes);
        std::iota(routes.begin(), routes.end(), 0);
        EXPECT_THAT(Story().milestones->foundRoutes, ElementsAreArray(routes)) << expected.quests;
        EXPECT_THAT(Story().milestones->foundHubs, ElementsAreArray(expected.hubs)) << expected.quests;
        EXPECT_TRUE(Story().milestones->IsMilestoneComplete(Milestones::Milestone::RouteTutorialComplete));
        EXPECT_EQ(Story().hero->exp, 1);
    }

    // A full reset also forgets the intro and leaves no experience, while the reset to the state
    // after the tutorial keeps the battle tutorial complete and 1 point of experience.
    Tool().ResetGameData();
    RunSeconds(4);
    EXPECT_FALSE(Story().milestones->IsMilestoneComplete(Milestones::Milestone::IntroCutsceneComplete));
    EXPECT_THAT(Story().questLog->completedIds, testing::IsEmpty());
    EXPECT_EQ(Story().hero->exp, 0);
    Tool().ResetGameDataPostTutorial();
    RunSeconds(4);
    EXPECT_TRUE(Story().milestones->IsMilestoneComplete(Milestones::Milestone::BattleSystemTutorialComplete));
    EXPECT_THAT(Story().questLog->completedIds, testing::IsEmpty());
    EXPECT_EQ(Story().hero->exp, 1);
    // Looks into the stored document as well, so the reset is known to have been saved and not
    // only applied in memory.
    EXPECT_THAT(Stored("/games/tessal_saga").value("vodizoGame", ""), HasSubstr("\"exp\":1"));
}

TEST_F(DebugToolTest, TheDataCommandsGrantWhatTheyName) {
    const CardAdventureGameData& data = *App::assets->StoryData();
    Inventory& inventory = *Story().inventory;
    // The counts are taken first because the story may start with some of these items; the checks
    // below look at the difference.
    const int keys = inventory.GetNumSkeletonKeys();
    const int offerings = inventory.GetNumOfferings();
    const int gold = inventory.GetNumGold();
    Tool().GetTenKeys();
    Tool().GetOneOffering();
    Tool().GetThousandGold();
    EXPECT_EQ(inventory.GetNumSkeletonKeys(), keys + 10);
    EXPECT_EQ(inventory.GetNumOfferings(), offerings + 1);
    EXPECT_EQ(inventory.GetNumGold(), gold + 1000);

    std::vector<int> resources;
    // Collected in the order of the story data, so the same index names the same resource after
    // the grant.
    for (const ResourceLootData* resource : data.resources)
        resources.push_back(inventory.GetNumResources(resource->id));
    Tool().GetMaxResources();
    for (std::size_t i = 0; i < resources.size(); ++i) {
        EXPECT_EQ(inventory.GetNumResources(data.resources[i]->id), resources[i] + 9999) << i;
    }

    Tool().GetAllRecipes();
    // Crafting comes after the recipes have been granted, and both results are checked recipe by
    // recipe.
    Tool().CraftAllCosmetics();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(data.recipes.empty());
    for (const RecipeLootData* recipe : data.recipes) {
        EXPECT_TRUE(inventory.HasLoot(recipe)) << recipe->id;
        // A recipe may have no reward. Where there is one, it goes to the inventory of the whole
        // save and not to that of the story.
        if (recipe->reward) EXPECT_TRUE(App::save->inventory->HasItem(recipe->reward)) << recipe->id;
    }

    Tool().UnlockRoutes();
    Tool().UnlockHubs();
    for (const RegionNodeData* node : data.regionData->nodes) EXPECT_TRUE(Story().milestones->IsRouteFound(node->id));
    for (const HubData* hub : data.hubs) EXPECT_TRUE(Story().milestones->IsHubFound(hub->id));

    // Some members are listed under another name than their milestone: "WeaponCrafted" stands for
    // ItemCrafted and "BoughtFirstBoosterPack" for BoosterPackBought.
    const std::pair<const char*, Milestones::Milestone> milestones[] = {
        {"BattleTutorialComplete", Milestones::Milestone::BattleTutorialComplete},
        {"CardTutorialComplete", Milestones::Milestone::CardTutorialComplete},
        {"BoughtFirstBoosterPack", Milestones::Milestone::BoosterPackBought},
        {"WeaponCrafted", Milestones::Milestone::ItemCrafted},
        {"RouteStarted", Milestones::Milestone::RouteStarted},
        {"RouteComplete", Milestones::Milestone::RouteComplete},
        {"RouteTutorialComplete", Milestones::Milestone::RouteTutorialComplete},
    };
    for (const auto& [name, milestone] : milestones) {
        // Writing false must take a milestone back again, so the members work in both directions.
        for (const bool on : {true, false}) {
            Member(name).write(on ? "true" : "false");
            EXPECT_EQ(Story().milestones->IsMilestoneComplete(milestone), on) << name;
        }
    }

    // Last, for it opens the camp.
    Tool().GetAllCollectables();
    for (const CollectionData* collection : data.collections) {
        for (const CollectableLootData* collectable : collection->collectables) {
            EXPECT_TRUE(inventory.HasCollectable(collectable->id)) << collectable->id;
        }
    }
    // Lets the change of scene finish, so that the test does not end in the middle of it.
    RunUntil([] { return Scenes::ActiveName() == "Camp"; });
}

TEST_F(DebugToolTest, TheMiscellaneousCommandsRaiseTheirEventsAndTheNotificationsAreScheduledAndRemoved) {
    int levelUps = 0;
    int storyEnds = 0;
    std::vector<float> scrolls;
    const Subscription a = CommonEvents::OnTriggerLevelUp.Subscribe([&] { ++levelUps; });
    const Subscription b = CommonEvents::OnTriggerStoryCompleteScreen.Subscribe([&] { ++storyEnds; });
    // The event carries the delay, so the list shows both how often it was raised and with which
    // value.
    const Subscription c = CommonEvents::OnStartAutoScroll.Subscribe([&](float delay) { scrolls.push_back(delay); });
    Tool().TriggerLevelUp();
    Tool().TriggerStoryCompleteScreen();
    Tool().autoScrollDelay = 1.5f;
    Tool().StartAutoScroll();
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(storyEnds, 1);
    EXPECT_THAT(scrolls, ElementsAreArray({1.5f}));

    // Starts from an empty schedule, so that what is found afterwards was put there by the two
    // commands.
    App::notificationsManager->RemoveAllNotifications();
    Tool().SendTestNotification();
    Tool().SendScavengerNotification();
    const std::vector<Notification> waiting = Notifications::Scheduled();
    ASSERT_GE(waiting.size(), 2u);
    EXPECT_THAT(waiting, testing::Contains(testing::Field(&Notification::title, "Test title")));
    // The times are compared exactly, so no frame may run between the scheduling and this line, or
    // the clock could move on.
    EXPECT_EQ(waiting.front().fireTime, DateTime::Now() + TimeSpan::FromSeconds(10));
    Tool().RemoveScheduledNotifications();
    EXPECT_THAT(Notifications::Scheduled(), testing::IsEmpty());
}

TEST_F(DebugToolTest, TheLoggingCommandsStoreTheirTestRecordsAndLogOutSignsOut) {
    Tool().TestTrackFeedback();
    Tool().TestQuestionError();
    Tool().PrintCurEducationState();
    // The records have to be written out before the files of the backend are read below.
    Store();
    std::string backend;
    // Joins the contents of all files into one text, so the search does not depend on which file
    // holds a record.
    for (const std::string& file : Files::List(dataFolder.Path() + "/backend", "")) backend += Files::Read(file);
    // The paths contain a month and therefore depend on the clock under which the test runs.
    for (const char* text : {"feedback_monthly/2026-03/4", R"("feedback":"Test feedback")",
                             "question_errors_monthly/2026-03/EnglishSpanish/-1", R"("message":"Test error")"}) {
        EXPECT_TRUE(backend.find(text) != std::string::npos) << text;
    }

    Tool().LogOut();
    RunSeconds(2);
    EXPECT_EQ(Scenes::ActiveName(), "TitleScene");
    EXPECT_FALSE(App::IsSessionActive());
    // Without a session the member shows a placeholder instead of failing.
    EXPECT_EQ(Member("userId").read(), "N/A");
}

TEST_F(DebugToolTest, EveryQuestionOfTheFocusIsCompletedAndActiveQuestsAreReady) {
    Await(CurEducation().StartLoadingCurriculum(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
    CurEducationState().SetMinCardsToComplete(2);
    Tool().SetAllQuestionsComplete();
    int cards = 0;
    for (const int id : CurEducationState().curCategoryIds) {
        for (const auto& category : App::curriculumManager->allCategories) {
            if (category->id != id) continue;
            for (const auto& card : category->flashCards) {
                ++cards;
                // Two answers are the minimum set above, so each card has just as many as it needs
                // to count as complete.
                EXPECT_EQ(CurEducationState().GetFlashCardState(card->id)->NumAnswers(), 2) << card->id;
            }
        }
    }
    EXPECT_GT(cards, 0);

    const int quest = App::assets->StoryData()->quests.front()->id;
    Story().questLog->StartQuest(quest);
    // The conditions have to be open at first, otherwise the command could do nothing and the test
    // would still pass.
    ASSERT_FALSE(Story().questLog->QuestConditionsMet(quest));
    Tool().SetActiveQuestComplete();
    EXPECT_TRUE(Story().questLog->QuestConditionsMet(quest));
    // The command only makes the quest ready. Completing it remains a step of its own, so the
    // quest must not be listed as completed yet.
    EXPECT_FALSE(Story().questLog->QuestIsCompleted(quest));
}

}  // namespace
}  // namespace Tessal
