#pragma once

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/ScrollView.h"
#include "game/platform/shell/PlatformPage.h"

namespace Tessal {

class AvatarCustomizer;
class CardAdventureGameData;
class PlayerDiorama;
class TrainingAvatar;
enum class CustomizerSection;

/// The first page of the shell: the player's figure, their widgets and the adventure's dashboard.
class HomePage : public PlatformPage {
public:
    void Initialize(bool isGameActive) override;
    void ShowProfile(bool visible);
    void OpenSettings();
    void OpenProfile();
    void OpenOmbervale();
    void OpenTraining();
    void CloseTraining();
    void LockScrolling();
    void OpenAvatarBaseCustomization(bool followWithGearCustomization);
    void OpenAvatarGearCustomization();
    void OpenAvatarCustomization(CustomizerSection section);
    void OnAvatarCustomizationComplete();
    /// Training waits until it is over.
    static bool BattleRunning();

    SceneObject curDashboardContent;
    bool openGearAfterCustomizationComplete = false;

private:
    void OnCreate() override;
    void OnEnable() override;

    Setting<std::string> dashboardTemplate{this, "dashboardTemplate", "StoryDashboardContent"};
    Setting<std::string> settingsTemplate{this, "settingsTemplate", "SettingsPage"};
    Setting<std::string> trainingTemplate{this, "trainingTemplate", "TrainingManager"};
    /// The parent of the training session.
    SceneObject menuParent{this, "menuParent"};
    /// The player's figure as a fighter, shown only while training runs.
    Link<TrainingAvatar> trainingAvatar{this, "trainingAvatar"};
    Widgets<SceneObject> homePageObjects{this, "homePageObjects"};
    SceneObject gameContentParent{this, "gameContentParent"};
    Link<PlayerDiorama> diorama{this, "diorama"};
    Link<AvatarCustomizer> avatarCustomizer{this, "avatarCustomizer"};
    ScrollView pageScrollRect{this, "pageScrollRect"};
    Setting<const CardAdventureGameData*> storyModeData{this, "storyModeData"};
    Setting<Sound> bgm{this, "bgm"};
    Button settingsButton{this, "settingsButton"};
    Button customizeButton{this, "customizeButton"};
    Button profileButton{this, "profileButton"};
};

}  // namespace Tessal
