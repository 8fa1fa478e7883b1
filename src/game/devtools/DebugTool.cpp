/*
 * Developer commands that change the running game: its settings, adventure, items, milestones,
 * answers and notifications. Guards near the top log a warning and let a command give up when
 * something it needs is absent. The commands that rebuild the story go through ChangeState, which
 * holds saving back during the change, then saves and returns to the title scene. The commands
 * that hand out items or unlock places edit the current adventure in place and do not ask for a
 * save themselves.
 */
#include "game/devtools/DebugTool.h"

#include <algorithm>
#include <memory>

#include "base/Files.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "cloud/Auth.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/RegionData.h"
#include "game/adventure/world/RegionNodeData.h"
#include "game/battle/cards/BattlerData.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/camp/quests/StoryContent.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/CommonEvents.h"
#include "game/devtools/GameSettings.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/progress/EducationState.h"
#include "game/onboarding/notifications/NotificationsManager.h"
#include "game/platform/avatar/GearOption.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/CollectionData.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

using Milestone = Milestones::Milestone;

/// The adventure while it is the current game, else null, which the caller is told of.
std::shared_ptr<CardAdventureState> Adventure(std::string_view command) {
    // Each pointer is tested before it is followed, since the commands can be called before anyone
    // has signed in.
    const bool current =
        App::save && App::save->games && App::save->games->curGameId == static_cast<int>(GameTitle::Ombervale);
    // A current game whose adventure is still null falls through to the same warning, so callers
    // need to test only the result.
    if (current && App::save->games->vodizoCardAdventure) return App::save->games->vodizoCardAdventure;
    Log::Warning("{} needs an adventure, and there is none", command);
    return nullptr;
}

bool HasRecords(std::string_view command) {
    if (App::save && App::save->signedIn && App::save->games) return true;
    Log::Warning("{} needs a signed-in player's records, and there are none", command);
    return false;
}

bool HasCourse(std::string_view command) {
    // A manager alone is not enough. The education commands walk its categories and cards, so
    // loading must have finished.
    if (App::save && App::save->signedIn && App::curriculumManager && App::curriculumManager->loadComplete) return true;
    Log::Warning("{} needs a loaded course, and there is none", command);
    return false;
}

bool HasSettings(std::string_view command) {
    if (App::settings) return true;
    Log::Warning("{} needs the game settings, and there are none", command);
    return false;
}

/// Scenes that are still to be written are absent from the assets.
bool SceneExists(SceneName scene, std::string_view command) {
    const std::string name = EnumName(scene);
    // The enum's name doubles as the file's name: SceneName::Camp looks for
    // assets/ui/scenes/Camp.qml. Renaming one without the other makes the scene count as absent.
    if (Files::Exists(Files::InProject("assets/ui/scenes/" + name + ".qml"))) return true;
    Log::Warning("{} needs the scene {}, which the game does not have yet", command, name);
    return false;
}

/// The adventure's definition, which holds every quest, route and loot that the commands hand out.
const CardAdventureGameData& StoryDefinition() {
    // Dereferenced without a test, so the assets and their story must be loaded before a command
    // gets here.
    return *App::assets->StoryData();
}

/// The post-tutorial state of a fresh adventure.
std::shared_ptr<CardAdventureState> SetGameDataToPostTutorial() {
    App::save->games->InitializeGameFile(App::assets->StoryData());
    // Fetched after InitializeGameFile, so that the milestones, experience and loot below go to
    // the fresh adventure.
    const auto story = App::save->games->vodizoCardAdventure;
    for (const Milestone milestone :
         {Milestone::IntroCutsceneComplete, Milestone::BattleTutorialComplete, Milestone::CardTutorialComplete,
          Milestone::RouteTutorialComplete, Milestone::BattleSystemTutorialComplete, Milestone::BoosterPackBought}) {
        story->milestones->SetMilestoneComplete(milestone);
    }
    story->hero->SetExp(1);
    for (const LootData* loot : StoryDefinition().tutorialLoot)
        story->inventory->AddGenericLoot({LootInstance(loot, 1)});
    return story;
}

void StartAndCompleteQuest(CardAdventureState& story, int id) {
    // Completion follows at once, without the quest's conditions being played through.
    story.questLog->StartQuest(id);
    story.questLog->CompleteQuest(id);
}

/// Writes the adventure before the title scene loads the records again, lest the load undo the change.
void SaveAndGoToTitle() {
    // Undoes the DisableSaving of ChangeState. It has to come before SaveGame, and the scene
    // change has to come last.
    App::save->EnableSaving();
    App::save->SaveGame();
    App::save->ProcessSaves();
    App::GoToScene(SceneName::TitleScene);
}

/// The story's quests are written apart from this panel, so a checkpoint may name some that are not there yet.
bool HasQuests(int count, std::string_view command) {
    // Expects ids that run from 0 without a gap: a count of 5 needs quests 0 to 4. A count of 0
    // passes at once, and only the first missing quest is reported.
    for (int id = 0; id < count; ++id) {
        if (!Any(StoryDefinition().quests, [id](const QuestData* quest) { return quest->id == id; })) {
            Log::Warning("{} needs quest {}, which the story does not have yet", command, id);
            return false;
        }
    }
    return true;
}

// Runs one change to the records with saving off, so that a half-built adventure is not written.
// Both checks come before DisableSaving, so a refused command leaves the records and the saving as
// they were. A change that completes quests by number should pass that number as questsNeeded.
template <class Change>
void ChangeState(std::string_view command, Change change, int questsNeeded = 0) {
    if (!HasRecords(command) || !HasQuests(questsNeeded, command)) return;
    App::save->DisableSaving();
    change();
    SaveAndGoToTitle();
}

}  // namespace

// ---- A. Quick Tools

void DebugTool::FastBattles() {
    if (!HasSettings("FastBattles")) return;
    App::settings->maxDamage = true;
    App::settings->cardUseOnFailure = true;
    App::settings->alwaysFourAnswers = true;
    // Reached only when there are settings, so the command applies as a whole or not at all.
    // EasyAnswers sets this flag alone and needs no settings.
    skipQuestions = true;
}

void DebugTool::EasyAnswers() {
    skipQuestions = true;
}

void DebugTool::SetNeverDie() {
    if (HasSettings("SetNeverDie")) App::settings->neverDie = true;
}

void DebugTool::SetBalanceMode() {
    if (HasSettings("SetBalanceMode")) App::settings->balanceMode = true;
}

void DebugTool::ToggleUnlockAllGear() {
    // A second call turns it off again, unlike the setters above, which only switch on.
    unlockAllGear = !unlockAllGear;
}

void DebugTool::LogOut() {
    if (!App::auth) {
        Log::Warning("LogOut needs the accounts service, and there is none");
        return;
    }
    App::auth->SignOut();
    App::GoToScene(SceneName::TitleScene);
}

void DebugTool::SetActiveQuestComplete() {
    const auto story = Adventure("SetActiveQuestComplete");
    if (!story) return;
    for (const auto& quest : story->questLog->activeQuests) quest->ForceComplete();
    // Fired after the loop, so that listeners find the active quests already forced.
    CommonEvents::FireCheckForNewDialogue();
}

// ---- B. State

void DebugTool::ResetGameData() {
    // Sets no milestones, so the tutorials are still to be played, unlike the command below.
    ChangeState("ResetGameData", [] { App::save->games->InitializeGameFile(App::assets->StoryData()); });
}

void DebugTool::ResetGameDataPostTutorial() {
    ChangeState("ResetGameDataPostTutorial", [] { SetGameDataToPostTutorial(); });
}

// Builds a fresh adventure with the tutorials done, then completes quests and finds routes from id
// 0 up to the given counts, exclusive. Hubs are listed by id instead. Arguments of 5, 3 and {1}
// complete quests 0 to 4 and find routes 0 to 2 and hub 1. Progress made before the call does not
// carry over. The caller must have checked that the quests exist.
void DebugTool::SetStoryCheckpoint(int quests, int routes, const std::vector<int>& hubs) {
    const auto story = SetGameDataToPostTutorial();
    for (int id = 0; id < quests; ++id) StartAndCompleteQuest(*story, id);
    for (int id = 0; id < routes; ++id) story->milestones->SetRouteFound(id);
    for (const int hub : hubs) story->milestones->SetHubFound(hub);
}

void DebugTool::SetDataAfterTimberKing() {
    // The quest count appears twice, for the checkpoint and for the check before it. The two must
    // stay equal here and in the commands below, or a missing quest would be noticed only after
    // the reset.
    ChangeState("SetDataAfterTimberKing", [] { SetStoryCheckpoint(2, 2, {}); }, 2);
}

void DebugTool::SetDataToLab() {
    ChangeState("SetDataToLab", [] { SetStoryCheckpoint(5, 3, {1}); }, 5);
}

void DebugTool::SetDataToOdys() {
    ChangeState("SetDataToOdys", [] { SetStoryCheckpoint(13, 6, {1}); }, 13);
}

void DebugTool::CompleteWanderingWoods() {
    ChangeState("CompleteWanderingWoods", [] { SetStoryCheckpoint(14, 7, {1, 2}); }, 14);
}

void DebugTool::FightNogelvi() {
    ChangeState("FightNogelvi", [] { SetStoryCheckpoint(32, 12, {1, 2}); }, 32);
}

void DebugTool::CompleteUndergrowth() {
    ChangeState("CompleteUndergrowth", [] { SetStoryCheckpoint(34, 13, {1, 2}); }, 34);
}

void DebugTool::BasicLuminookHsub() {
    ChangeState("BasicLuminookHsub", [] { SetStoryCheckpoint(38, 15, {1, 2, 3}); }, 38);
}

void DebugTool::CompleteLuminookHub() {
    // Differs from the command above only in quests 38 and 39; routes and hubs are the same.
    ChangeState("CompleteLuminookHub", [] { SetStoryCheckpoint(40, 15, {1, 2, 3}); }, 40);
}

void DebugTool::CompleteDreamlight() {
    ChangeState("CompleteDreamlight", [] {
        // Passes no quests, because the loop below takes them from the definition with whatever
        // ids they have. That is also why ChangeState gets no count to check.
        SetStoryCheckpoint(0, 20, {1, 2, 3});
        const auto story = App::save->games->vodizoCardAdventure;
        for (const QuestData* quest : StoryDefinition().quests) StartAndCompleteQuest(*story, quest->id);
    });
}

void DebugTool::GoToTargetQuest() {
    const int target = targetQuest;
    ChangeState("GoToTargetQuest", [target] {
        const auto story = SetGameDataToPostTutorial();
        for (const QuestData* quest : StoryDefinition().quests) {
            // The target itself is neither started nor completed: a target of 5 completes the
            // quests with ids below 5.
            if (quest->id < target) StartAndCompleteQuest(*story, quest->id);
        }
        for (const auto [hub, threshold] : StoryContent::HubFoundBy) {
            if (target < threshold) continue;
            story->milestones->SetHubFound(hub);
            // Overwritten by each hub whose threshold is reached, so the last such entry in the
            // table becomes the current hub. The table's order therefore matters. If none is
            // reached, the fresh adventure's value stays.
            story->curHubId = hub;
        }
        // Route 0 is found whatever the target is; the others depend on their thresholds.
        story->milestones->SetRouteFound(0);
        for (const auto [route, threshold] : StoryContent::RouteFoundBy) {
            if (target >= threshold) story->milestones->SetRouteFound(route);
        }
    });
}

// ---- C. Data

void DebugTool::GetTenKeys() {
    if (const auto story = Adventure("GetTenKeys"))
        story->inventory->AddItem(LootInstance(App::assets->GetItem(0), 10));
}

void DebugTool::GetThousandGold() {
    if (const auto story = Adventure("GetThousandGold")) {
        story->inventory->AddResource(LootInstance(App::assets->GetResource(0), 1000));
    }
}

void DebugTool::GetOneOffering() {
    if (const auto story = Adventure("GetOneOffering"))
        story->inventory->AddItem(LootInstance(App::assets->GetItem(1), 1));
}

void DebugTool::GetAllRecipes() {
    const auto story = Adventure("GetAllRecipes");
    if (!story) return;
    for (const RecipeLootData* recipe : StoryDefinition().recipes) story->inventory->AddRecipe(LootInstance(recipe, 1));
}

void DebugTool::CraftAllCosmetics() {
    // This inventory belongs to the player's save, not to the adventure, so no adventure is
    // needed. HasRecords does not cover it, hence the second test.
    if (!HasRecords("CraftAllCosmetics") || !App::save->inventory) return;
    for (const RecipeLootData* recipe : StoryDefinition().recipes) {
        if (recipe->reward) App::save->inventory->TryAddItemFromClient(recipe->reward, true);
    }
}

void DebugTool::GetAllCollectables() {
    const auto story = Adventure("GetAllCollectables");
    // The scene is checked before anything is added, so a refusal leaves the inventory unchanged.
    if (!story || !SceneExists(SceneName::Camp, "GetAllCollectables")) return;
    for (const CollectionData* collection : StoryDefinition().collections) {
        for (const CollectableLootData* collectable : collection->collectables) {
            // Skips what the player already has, so running the command again adds no duplicates.
            if (!story->inventory->HasCollectable(collectable->id)) {
                story->inventory->AddCollectable(LootInstance(collectable, 1));
            }
        }
    }
    App::GoToScene(SceneName::Camp);
}

void DebugTool::GetMaxResources() {
    const auto story = Adventure("GetMaxResources");
    if (!story) return;
    for (const ResourceLootData* resource : StoryDefinition().resources) {
        story->inventory->AddResource(LootInstance(resource, 9999));
    }
}

void DebugTool::AddAllCardsToDeck() {
    const auto story = Adventure("AddAllCardsToDeck");
    if (!story) return;
    for (const PlayerCardData* card : StoryDefinition().cards) {
        for (int copy = 0; copy < 5; ++copy) story->cardLibrary->AddCard(card->id);
    }
}

// ---- D. Level

void DebugTool::SetLevelToTarget() {
    const auto story = Adventure("SetLevelToTarget");
    if (!story) return;
    // Sets the experience outright, one point past the threshold: if the level takes 100, the hero
    // gets 101. A target below the present level therefore lowers it.
    story->hero->SetExp(BattlerData::GetTotalExpToReachLevel(targetLevel) + 1);
    // The new experience stays even if this part is skipped. The scene is looked up only while an
    // adventure is running, so without one there is no warning.
    if (story->curAdventure && SceneExists(SceneName::Camp, "SetLevelToTarget")) {
        story->CompleteAdventure();
        App::GoToScene(SceneName::Camp);
    }
}

// ---- F. Milestones

void DebugTool::UnlockRoutes() {
    const auto story = Adventure("UnlockRoutes");
    // A story without a region returns quietly, since only a missing adventure is logged.
    if (!story || !StoryDefinition().regionData) return;
    for (const RegionNodeData* node : StoryDefinition().regionData->nodes) story->milestones->SetRouteFound(node->id);
}

void DebugTool::UnlockHubs() {
    const auto story = Adventure("UnlockHubs");
    if (!story) return;
    for (const HubData* hub : StoryDefinition().hubs) story->milestones->SetHubFound(hub->id);
}

// ---- G. Education Completion

void DebugTool::DeleteCurrentQuestionsData() {
    if (!HasCourse("DeleteCurrentQuestionsData")) return;
    std::vector<int> cardIds;
    for (const auto& category : App::curriculumManager->allCategories) {
        // Limits the deletion to the categories the player is studying now; answers in other
        // categories survive.
        if (!Contains(CurEducationState().curCategoryIds, category->id)) continue;
        for (const auto& card : category->flashCards) cardIds.push_back(card->id);
    }
    CurEducationState().RemoveFlashCardStates(cardIds);
    // The recount has to follow the removal and precede the save, or the completed cards would
    // still include those just removed.
    CurEducation().RecountCompletedCards();
    App::save->SaveEdu();
}

// Gives every card in the current categories the needed number of answers, and the last card
// answersShort fewer. With 3 needed and 1 short, the last card gets 2 and the others 3. Callers
// must check HasCourse first, because the curriculum is read here without a test.
void DebugTool::SetAllQuestionsCompleteExceptLast(int answersShort) {
    // Old answers go first; otherwise the new ones would add to them and the last card might
    // already be complete.
    DebugTool::Instance.DeleteCurrentQuestionsData();
    const int needed = CurEducation().MinCardsToComplete();
    std::vector<std::shared_ptr<CategoryData>> focus;
    // The outer loop runs over the player's ids, so focus keeps their order and not the course's.
    // This decides which category, and so which card, counts as the last.
    for (const int id : CurEducationState().curCategoryIds) {
        for (const auto& category : App::curriculumManager->allCategories) {
            if (category->id == id) focus.push_back(category);
        }
    }
    for (std::size_t c = 0; c < focus.size(); ++c) {
        const auto& cards = focus[c]->flashCards;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const bool last = c + 1 == focus.size() && i + 1 == cards.size();
            const int answers = last ? needed - answersShort : needed;
            for (int answer = 0; answer < answers; ++answer) CurEducationState().AddAnswer(*cards[i], true, true);
        }
    }
    // One save after all the answers, rather than one for each.
    App::save->SaveEdu();
}

void DebugTool::SetAllQuestionsComplete() {
    if (HasCourse("SetAllQuestionsComplete")) SetAllQuestionsCompleteExceptLast(0);
}

void DebugTool::SetAllButOneQuestionComplete() {
    if (HasCourse("SetAllButOneQuestionComplete")) SetAllQuestionsCompleteExceptLast(1);
}

// ---- H. Misc

void DebugTool::TriggerLevelUp() {
    // Only announces a level-up; the hero's experience is not touched, unlike in SetLevelToTarget.
    CommonEvents::FireTriggerLevelUp();
}

void DebugTool::TriggerStoryCompleteScreen() {
    CommonEvents::FireTriggerStoryCompleteScreen();
}

void DebugTool::StartAutoScroll() {
    CommonEvents::FireStartAutoScroll(autoScrollDelay);
}

// ---- I. Notifications

void DebugTool::SendTestNotification() {
    // Returning the call warns and leaves in one statement, which works because Log::Warning
    // returns nothing.
    if (!App::notificationsManager) return Log::Warning("SendTestNotification needs notifications, and there are none");
    App::notificationsManager->ScheduleNotification(NotificationsManager::NotificationType::Test, "Test title",
                                                    "This is the body of a test notification",
                                                    TimeSpan::FromSeconds(10), "test");
}

void DebugTool::SendScavengerNotification() {
    if (!App::notificationsManager) {
        return Log::Warning("SendScavengerNotification needs notifications, and there are none");
    }
    App::notificationsManager->ScheduleScavengerNotification(TimeSpan::FromSeconds(10));
}

void DebugTool::RemoveScheduledNotifications() {
    if (!App::notificationsManager) {
        return Log::Warning("RemoveScheduledNotifications needs notifications, and there are none");
    }
    App::notificationsManager->RemoveAllNotifications();
}

// ---- K. Logging

void DebugTool::PrintCurEducationState() {
    if (HasRecords("PrintCurEducationState")) CurEducationState().Print();
}

void DebugTool::TestTrackFeedback() {
    if (HasRecords("TestTrackFeedback")) App::save->SaveFeedback(3, "Test feedback", true);
}

void DebugTool::TestQuestionError() {
    if (HasRecords("TestQuestionError")) App::save->SaveQuestionError(-1, "Test error");
}

std::string DebugTool::UserId() {
    // The session is tested first, so the id is not asked for when nobody is signed in.
    return App::IsSessionActive() ? App::UserId() : "N/A";
}

}  // namespace Tessal
