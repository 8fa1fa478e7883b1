/*
 * Drives the camp scene: it opens the crafting and card menus, points new players to their next
 * step, shows the animals they have collected and brings the scavenger back into view. Much of it
 * hangs on saved progress, read from the current adventure's milestones, quest log and inventory
 * when the scene starts. Accepting a quest triggers two more checks, one for the adventure arrow
 * and one for the rating menu. A second component, MenuOpener, ties buttons to the quest log, the
 * region map and the way back to camp.
 */
#include "game/camp/scene/CampController.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/adventure/map/RegionMap.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/RegionData.h"
#include "game/battle/collection/CardMenu.h"
#include "game/camp/collections/CollectableSkeleton.h"
#include "game/camp/crafting/CraftingMenu.h"
#include "game/camp/home/CampState.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/camp/quests/QuestMenu.h"
#include "game/camp/rating/RatingMenu.h"
#include "game/camp/scavenger/RaccoonController.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CampEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/notices/Notice.h"
#include "game/core/services/RemoteConfig.h"
#include "game/onboarding/tutorials/TutorialArrow.h"
#include "game/onboarding/tutorials/TutorialController.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

constexpr float CardsTutorialDelay = 2;
constexpr float RatingDelay = 1;
constexpr int LevelUpGold = 5;

}  // namespace

TESSAL_COMPONENT(CampController);
TESSAL_COMPONENT(MenuOpener);

void CampController::OnCreate() {
    Subscribe(CommonEvents::OnTriggerLevelUp, &CampController::TriggerLevelUp);
    Subscribe(CommonEvents::OnQuestAccepted, &CampController::OnQuestAccepted);
    craftingButton.OnTap(this, &CampController::OpenCraftingMenu);
    cardsButton.OnTap(this, &CampController::OpenCardMenu);
}

void CampController::OnUpdate() {
    const auto adventure = App::CurCardAdventure();
    if (!adventure || !adventure->campState) return;  // between accounts
    // Polled on each update, so he appears while the player is in the scene as soon as the camp
    // state says he is back. The test for being inactive keeps Initialize from restarting his
    // animation every frame. Activation comes first, as his OnEnable subscribes him to the camp
    // events again.
    if (raccoon && !raccoon->self.IsActive() && adventure->campState->ScavengerAtCamp()) {
        raccoon->self.SetActive(true);
        raccoon->Initialize();
    }
}

void CampController::OnStart() {
    using enum Milestones::Milestone;
    const CardAdventureState& story = *App::CurCardAdventure();
    if (cardsTutorial && cardsTutorial->ShouldBeShown()) {
        cardsTutorial->Initialize();
        cardsTutorial->Show(CardsTutorialDelay);
    }
    // The lambda captures nothing and takes the controller as a parameter: the lambda object is
    // gone after this statement, while parameters are copied into the coroutine and survive the
    // wait. Waiting for the end of the frame also lets the rest of OnStart finish, so the button
    // that is disabled below can be enabled again by CheckAdventurePointer.
    StartRoutine([](CampController* camp) -> Routine {
        co_await EndOfFrame();
        camp->CheckAdventurePointer();
    }(this));
    if (story.hero->CanCraftCosmetic() && !story.milestones->IsMilestoneComplete(ItemCrafted)) {
        DelayFrames(0, [this] { craftingTutorialArrow->Show(); });
    }
    if (!story.milestones->IsMilestoneComplete(HasQuest)) adventureButton.SetInteractable(false);
    ShowAnimals();
}

// An animal's skeleton is set only after the animal has been activated, and those not yet
// collected are left hidden without one.
void CampController::ShowAnimals() {
    const Inventory& inventory = *App::CurCardAdventure()->inventory;
    for (const Ref<CollectableSkeleton>& animal : animals) {
        const bool home = inventory.HasCollectable(animal->data->id);
        animal->self.SetActive(home);
        if (home) animal->SetSkeleton();
    }
}

// Applies between receiving the first quest and starting the first route. Outside that span it
// returns early and leaves both the arrow and the button as they were.
void CampController::CheckAdventurePointer() {
    const CardAdventureState& story = *App::CurCardAdventure();
    if (!story.questLog->HasQuest(firstQuest->id)) return;
    if (story.milestones->IsMilestoneComplete(Milestones::Milestone::RouteStarted)) return;
    adventureTutorialArrow->Show();
    adventureButton.SetInteractable(true);
}

// The accepted quest itself is not looked at; both checks read the saved progress instead.
void CampController::OnQuestAccepted(const QuestData*) {
    CheckAdventurePointer();
    StartRoutine(RatingCheck());
}

// The conditions are read after the delay, so they reflect the state at the moment the menu would
// open. A debug build skips the remote switch, but still needs the configured quest to be
// completed and no earlier review. RatingMenu::Close marks the review, which ends these prompts.
Routine CampController::RatingCheck() {
    co_await Seconds(RatingDelay);
    const bool promptOn = App::IsDebugBuild() || App::remoteConfig->GetBool("review_prompt_on");
    const int ratingQuest = App::remoteConfig->GetInt("quest_to_complete_for_rating");
    if (!promptOn || !App::CurCardAdventure()->questLog->QuestIsCompleted(ratingQuest)) co_return;
    if (App::save->games->reviewed) co_return;
    Instantiate<RatingMenu>(*ratingMenuTemplate, menuParentObj)->Initialize();
}

void CampController::OpenCraftingMenu() {
    // Crafting stays shut while the cards tutorial is initialized, so that its menu does not open
    // over the tutorial. Without a cards tutorial the check is passed.
    if (cardsTutorial && cardsTutorial->initialized) return;
    AudioEvents::FirePlaySfx(sfxMenuOpen, 0);
    Instantiate<CraftingMenu>(*craftingMenuTemplate, menuParentObj)->Initialize();
    craftingTutorialArrow->Hide();
}

void CampController::OpenCardMenu() {
    AudioEvents::FirePlaySfx(sfxMenuOpen, 0);
    Instantiate<CardMenu>(*cardMenuTemplate, menuParentObj)->Initialize();
    // The tutorial reference may be empty, so every use below is guarded by this flag;
    // short-circuiting keeps the log line from reaching through an empty reference.
    const bool exists = static_cast<bool>(cardsTutorial);
    Log::Info("Open cards menu. Tutorial endable: {} initialized? {}, ended? {}", exists && cardsTutorial->Endable(),
              exists && cardsTutorial->initialized, exists && cardsTutorial->ended);
    if (exists && cardsTutorial->Endable()) {
        cardsTutorial->ProcessTutorialComplete();
        cardsTutorial->EndTutorial();
    }
}

// The banner is given exactly the experience the hero still lacks: if 40 points are missing, it
// gets 40, just enough for the next level. The extra loot is 5 of resource 0.
void CampController::TriggerLevelUp() {
    const Ref<BannerScreen> banner = BannerScreen::Open(menuParentObj, false);
    const int needed = App::CurCardAdventure()->hero->GetExpNeededToLevel();
    banner->AddBattleExpContent(true, needed, {LootInstance(App::assets->GetResource(0), LevelUpGold)});
    banner->StartContent();
}

// Each button is optional, so a scene can use this component with only some of them.
void MenuOpener::OnCreate() {
    Subscribe(CommonEvents::OnFireLastQuestComplete, &MenuOpener::OpenLastQuestComplete);
    if (questLogButton) questLogButton.OnTap(this, &MenuOpener::OpenQuestLog);
    if (adventureButton) adventureButton.OnTap(this, &MenuOpener::OpenAdventureMenu);
    if (campButton) campButton.OnTap(this, &MenuOpener::GoToCamp);
}

void MenuOpener::OpenQuestLog() {
    Instantiate<QuestMenu>(*questsTemplate, menuParent)->InitializeLog();
}

void MenuOpener::OpenAdventureMenu() {
    AudioEvents::FirePlayOpenSfx();
    // The map's template comes from the current game's region data, so another region can bring
    // its own map.
    const RegionData* region = App::assets->CurGame()->regionData;
    Instantiate<RegionMap>(region->mapTemplate, menuParent)->Initialize(region);
}

// Leaving in the middle of a route costs the completed nodes, so the player is asked first.
// Otherwise the camp opens at once as the hub whose id is 0.
void MenuOpener::GoToCamp() {
    if (CardAdventureState::OnAdventure()) {
        OpenCampNotice();
        return;
    }
    AudioEvents::FirePlayNextSfx();
    const auto& hubs = App::assets->CurGame()->hubs;
    CampEvents::FireOpenHub(FirstOrNull(hubs, [](const HubData* hub) { return hub->id == 0; }));
}

// This only puts the question, with both buttons offered; the adventure is not ended here.
void MenuOpener::OpenCampNotice() {
    AudioEvents::FirePlayOpenSfx();
    Instantiate<Notice>(menuParent)
        ->Initialize(
            "camp-notice", "Return to Camp",
            "Returning to camp will end your adventure in this route, resetting all completed nodes.\n\nDo you wish to "
            "proceed?",
            NoticeButton::Both);
}

}  // namespace Tessal
