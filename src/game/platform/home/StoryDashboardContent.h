/*
 * Declares the Home component that shows story progress and leads to the games, training and
 * menus. The public methods are the actions its buttons trigger; the private ones set it up and
 * keep it current.
 */
#pragma once

#include "engine/View.h"
#include "game/platform/shell/PlatformButton.h"

namespace Tessal {

// Forward declarations do for these types, which appear here only as template arguments; the
// source file includes the widgets in full.
class GameData;
class IconCountWidget;
class ItemLootData;
class ProgressBarWidget;
class RadialWidget;

/// The adventure's part of Home: the hero's level, what has been done of the story, and the ways into the games.
class StoryDashboardContent : public Component {
public:
    void LaunchGame();
    void StartTraining();
    void OpenLevelRewardsMenu();
    void OpenFeedback();
    void OpenReferralRewardsMenu();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    Routine WaitForCurriculum();
    void ShowMainProgress();
    void OnUpdate() override;
    void ShowReferralNotification();
    void SetUnclaimedReferralNotification();

    Link<ProgressBarWidget> heroLevelWidget{this, "heroLevelWidget"};
    Link<ProgressBarWidget> activeQuestWidget{this, "activeQuestWidget"};
    Link<RadialWidget> questsCompleted{this, "questsCompleted"};
    Link<RadialWidget> recipesCrafted{this, "recipesCrafted"};
    Link<RadialWidget> cosmeticsCollected{this, "cosmeticsCollected"};
    Link<RadialWidget> invasionsComplete{this, "invasionsComplete"};
    Link<IconCountWidget> frontierWidget{this, "frontierWidget"};
    // After ShowMainProgress exactly one of this, activeQuestWidget and frontierWidget is active.
    SceneObject noQuestWidget{this, "noQuestWidget"};
    // May stay null, its default, and the medal count then reads 0.
    Setting<const ItemLootData*> frontierMedalData{this, "frontierMedalData", nullptr};
    Setting<const GameData*> storyGameData{this, "storyGameData"};
    PlatformButton playButton{this, "playButton"};
    PlatformButton trainingButton{this, "trainingButton"};
    Text trainingSubheading{this, "trainingSubheading"};
    Button levelRewardsButton{this, "levelRewardsButton"};
    Button feedbackButton{this, "feedbackButton"};
    Setting<std::string> feedbackTemplate{this, "feedbackTemplate", "FeedbackMenu"};
    PlatformButton referralButton{this, "referralButton"};

    // False until ShowReferralNotification has read the remote flag; gates the referral button and
    // its bubbles.
    bool referralsEnabled = false;
};

}  // namespace Tessal
