/*
 * Fills the story panel of Home with progress figures and connects its buttons to the games and
 * menus they open. OnCreate binds taps and events, OnEnable starts a routine that unlocks training
 * once the curriculum has loaded, and OnStart works out the figures and chooses the main widget.
 * The referral parts share referralsEnabled, which ShowReferralNotification sets from the remote
 * configuration at the end of OnStart. Until then OnUpdate keeps the referral button off and
 * SetUnclaimedReferralNotification returns early.
 */
#include "game/platform/home/StoryDashboardContent.h"

#include "base/Log.h"
#include "game/adventure/world/InvasionData.h"
#include "game/adventure/world/RegionData.h"
#include "game/camp/invasions/InvasionLog.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/services/RemoteConfig.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/platform/feedback/FeedbackMenu.h"
#include "game/platform/home/HomePage.h"
#include "game/platform/home/HomeWidgets.h"
#include "game/platform/referrals/ReferralMenu.h"
#include "game/platform/referrals/ReferralSaveData.h"
#include "game/platform/shell/NotificationBubble.h"
#include "game/platform/starpass/StarPassMenu.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroState.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

namespace {

constexpr float CurriculumPollSeconds = 0.15f;
constexpr float ReferralBubbleDelay = 1.25f;

std::string Fraction(int done, int total) {
    return fmt::format("{}/{}", done, total);
}

/// A total of 0 shows an empty ring.
float Part(int done, int total) {
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
    return total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0;
}

}  // namespace

TESSAL_COMPONENT(StoryDashboardContent);

void StoryDashboardContent::OnCreate() {
    playButton.OnTap(this, &StoryDashboardContent::LaunchGame);
    trainingButton.OnTap(this, &StoryDashboardContent::StartTraining);
    levelRewardsButton.OnTap(this, &StoryDashboardContent::OpenLevelRewardsMenu);
    feedbackButton.OnTap(this, &StoryDashboardContent::OpenFeedback);
    referralButton.OnTap(this, &StoryDashboardContent::OpenReferralRewardsMenu);
    Subscribe(PlatformEvents::OnOpenReferrals, &StoryDashboardContent::OpenReferralRewardsMenu);
    // Referrals may finish loading after OnStart, when ShowReferralNotification has already passed
    // over the count; this event then brings the bubble.
    Subscribe(CommonEvents::OnReferralsLoaded, &StoryDashboardContent::SetUnclaimedReferralNotification);
}

void StoryDashboardContent::OpenFeedback() {
    Instantiate<FeedbackMenu>(*feedbackTemplate, App::OverlayParent())->Initialize("arena_early_access");
}

void StoryDashboardContent::OnEnable() {
    Log::Info("Ruzez Dashboard Content Enabled");
    // The routine ends after one look at the battle state, so it is started again on each enabling
    // to bring the training button up to date.
    StartRoutine(WaitForCurriculum());
}

Routine StoryDashboardContent::WaitForCurriculum() {
    // Both flags count: a reload in progress keeps training off even if loadComplete is set, and
    // so does a load that has not begun.
    while (App::curriculumManager->isLoading || !App::curriculumManager->loadComplete) {
        trainingButton.SetInteractable(false, true);
        trainingSubheading.SetText("Loading...");
        co_await Seconds(CurriculumPollSeconds);
    }
    if (HomePage::BattleRunning()) {
        trainingSubheading.SetText("Finish your battle first");
        trainingButton.SetInteractable(false, true);
        co_return;
    }
    trainingSubheading.SetText("Rapid-fire questions");
    trainingButton.SetInteractable(true, true);
}

void StoryDashboardContent::OnStart() {
    // A new player has no adventure yet: it starts at level 1 with nothing done.
    const auto story = App::StoryState();
    const CardAdventureGameData* storyData = App::assets->StoryData();

    const float leveled = story ? story->hero->GetPercentLeveled() : 0;
    heroLevelWidget->SetAll(fmt::format("Level {}", App::AdventurerLevel()), "", "View Rewards", "", leveled);

    // Totals come from the story data, not from the player's state, so a new player sees "0/12"
    // for twelve quests rather than nothing.
    const int totalQuests = static_cast<int>(storyData->quests.size());
    const int doneQuests = story ? static_cast<int>(story->questLog->completedIds.size()) : 0;
    questsCompleted->Initialize("Quests", Fraction(doneQuests, totalQuests), Part(doneQuests, totalQuests));

    const int totalRecipes = static_cast<int>(storyData->recipes.size());
    int doneRecipes = 0;
    for (const RecipeLootData* recipe : storyData->recipes) {
        // A recipe counts as done when its reward is in the account's inventory. One without a
        // reward adds to the total but not to this count.
        if (recipe->reward && App::save->inventory->HasItem(recipe->reward)) doneRecipes++;
    }
    recipesCrafted->Initialize("Recipes", Fraction(doneRecipes, totalRecipes), Part(doneRecipes, totalRecipes));

    const int totalGear = App::assets->avatar->TotalCosmeticsCount();
    const int doneGear = App::save->inventory->CosmeticsCollectedCount();
    cosmeticsCollected->Initialize("Gear", Fraction(doneGear, totalGear), Part(doneGear, totalGear));

    int totalWaves = 0;
    for (const RegionData* region : storyData->regions) {
        for (const RegionNodeData* node : region->nodes) {
            // The cast is null for other kinds of node, which are skipped. Waves are counted, not
            // invasions, to match NumWavesComplete: invasions of 3 and 5 waves add 8.
            if (const auto* invasion = dynamic_cast<const InvasionData*>(node))
                totalWaves += static_cast<int>(invasion->waves.size());
        }
    }
    const int doneWaves = story ? story->invasionLog->NumWavesComplete() : 0;
    invasionsComplete->Initialize("Invasions", Fraction(doneWaves, totalWaves), Part(doneWaves, totalWaves));

    ShowMainProgress();
    ShowReferralNotification();
}

// Hides all three widgets, then shows exactly one: the frontier when every quest is done, else the
// first active quest, else the one for no quest.
void StoryDashboardContent::ShowMainProgress() {
    const auto story = App::StoryState();
    frontierWidget->self.SetActive(false);
    activeQuestWidget->self.SetActive(false);
    noQuestWidget.SetActive(false);

    const int totalQuests = static_cast<int>(App::assets->StoryData()->quests.size());
    const bool allComplete = story && static_cast<int>(story->questLog->completedIds.size()) == totalQuests;
    if (allComplete) {
        frontierWidget->self.SetActive(true);
        // The medal setting may be null, and the count is then 0. The story itself cannot be null
        // here, since allComplete requires it.
        const int medals = frontierMedalData ? story->inventory->GetNumLoot(frontierMedalData) : 0;
        frontierWidget->Initialize("Frontier", fmt::format("{}", medals));
    } else if (story && !story->questLog->activeQuests.empty() && story->questLog->activeQuests.front()->Data()) {
        // The condition above has ruled out an empty list and a null Data(), so both can be used
        // without another test.
        const auto& quest = story->questLog->activeQuests.front();
        const QuestState::Progress progress = quest->ProgressData();
        Log::Info("Quest title: {}, Percent: {}, cur: {} max: {}", quest->Data()->GetTitle(), quest->ProgressPercent(),
                  progress.current, progress.max);
        activeQuestWidget->self.SetActive(true);
        activeQuestWidget->SetAll("Current Quest", "", quest->Data()->GetTitle(), "", quest->ProgressPercent());
    } else {
        noQuestWidget.SetActive(true);
    }
}

void StoryDashboardContent::LaunchGame() {
    PlatformEvents::FireSelectGame(storyGameData);
}

void StoryDashboardContent::StartTraining() {
    PlatformEvents::FireStartTraining();
}

void StoryDashboardContent::OpenLevelRewardsMenu() {
    StarPassWidget::OpenStarPassMenu();
}

void StoryDashboardContent::OnUpdate() {
    const bool takesTaps = referralsEnabled && !App::save->referrals->loading;
    // This runs on every update, so the button is touched only when its state has to change.
    if (referralButton.IsInteractable() != takesTaps) referralButton.SetInteractable(takesTaps, true);
}

void StoryDashboardContent::ShowReferralNotification() {
    // Set before the level check, so a player below the introduction level gets no bubble but can
    // still use the button.
    referralsEnabled = App::remoteConfig->GetBool("enable_referrals_menu");
    if (!referralsEnabled || App::AdventurerLevel() < ReferralIntroduction::IntroductionLevel) return;
    // A player who has not yet visited the referrals gets a fixed "1", which needs no referral
    // data. Otherwise the real count is shown, but only if it has loaded.
    if (!App::save->user->IsMilestoneComplete(UserSaveData::MilestoneVisitedReferrals)) {
        referralButton.ShowNotificationBubble("1", ReferralBubbleDelay, false);
    } else if (App::save->referrals->loaded) {
        SetUnclaimedReferralNotification();
    }
}

void StoryDashboardContent::SetUnclaimedReferralNotification() {
    if (!referralsEnabled || App::AdventurerLevel() < ReferralIntroduction::IntroductionLevel) return;
    const int unclaimed = App::save->referrals->NumUnclaimedReferrals();
    if (unclaimed > 0) referralButton.ShowNotificationBubble(fmt::format("{}", unclaimed), ReferralBubbleDelay, false);
}

void StoryDashboardContent::OpenReferralRewardsMenu() {
    // OnUpdate turns the button off during loading, but the OnOpenReferrals event also leads here
    // without a tap, so the check is repeated.
    if (App::save->referrals->loading) return;
    Instantiate<ReferralMenu>(App::OverlayParent())->Initialize();
    if (const auto bubble = referralButton.GetComponentInChildren<NotificationBubble>()) bubble->Hide();
}

}  // namespace Tessal
