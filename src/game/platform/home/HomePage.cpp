/*
 * Coordinates the home page with the views that take its place: training and the avatar
 * customizer. Opening either one hides the profile objects and locks the scroll at the top, and
 * its completion event brings them back. Requests arrive as taps or as events from other parts of
 * the game. The one state kept between steps is openGearAfterCustomizationComplete, which chains
 * the gear pages after the appearance pages.
 */
#include "game/platform/home/HomePage.h"

#include "base/Log.h"
#include "game/battle/encounter/BattleEncounter.h"
#include "game/champions/training/TrainingManager.h"
#include "game/champions/views/TrainingAvatar.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/ChampionsEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/avatar/PlatformAvatar.h"
#include "game/platform/avatar/PlayerDiorama.h"
#include "game/platform/customizer/AvatarCustomizer.h"
#include "game/platform/settings/SettingsPage.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(HomePage);

void HomePage::OnCreate() {
    settingsButton.OnTap(this, &HomePage::OpenSettings);
    customizeButton.OnTap(this, &HomePage::OpenAvatarGearCustomization);
    profileButton.OnTap(this, &HomePage::OpenProfile);
}

// The events are subscribed to at every enabling, while the taps are bound once in OnCreate.
void HomePage::OnEnable() {
    Subscribe(PlatformEvents::OnStartTraining, &HomePage::OpenTraining);
    Subscribe(ChampionsEvents::OnTrainingComplete, &HomePage::CloseTraining);
    Subscribe(PlatformEvents::OnOpenAvatarCustomization, &HomePage::OpenAvatarBaseCustomization);
    Subscribe(PlatformEvents::OnAvatarCustomizationComplete, &HomePage::OnAvatarCustomizationComplete);
}

void HomePage::Initialize(bool gameActive) {
    PlatformPage::Initialize(gameActive);
    // Needs a loaded save, since the user is read from it at once.
    diorama->Initialize(App::save->user);
    ShowProfile(true);
    curDashboardContent = Instantiate(*dashboardTemplate, gameContentParent);
}

void HomePage::ShowProfile(bool visible) {
    for (const SceneObject& object : homePageObjects) object.SetActive(visible);
    // The customizer shows and hides its own section.
    pageScrollRect.SetDraggable(visible);
}

void HomePage::OpenSettings() {
    Instantiate<SettingsPage>(*settingsTemplate, App::OverlayParent())->Initialize();
    PlatformEvents::FireFullScreenPageOpened();
}

void HomePage::OpenProfile() {
    Log::Info("Open player card");
    PlatformEvents::FireOpenPlayerCardWithId(App::UserId());
}

void HomePage::OpenOmbervale() {
    // Depends on the data's own StartGame; the one in GameData does nothing.
    storyModeData->StartGame();
}

bool HomePage::BattleRunning() {
    const auto battle = Scenes::FindComponent<BattleEncounter>();
    // A battle that is over but still in the scene does not count, so it does not hold up
    // training.
    return battle && !battle->IsOver();
}

void HomePage::OpenTraining() {
    // A battle under the shell would take training's questions and answers for its own.
    if (BattleRunning()) {
        Log::Info("Home: No training during a battle");
        return;
    }
    ShowProfile(false);
    // ShowProfile has already stopped the dragging; this also returns the page to the top, so the
    // view is not left scrolled down.
    LockScrolling();
    // The figure gets the player's avatar before it is shown, and the session receives it last,
    // when it is ready.
    trainingAvatar->GetComponent<PlatformAvatar>()->Initialize(App::save->user->avatar, true);
    trainingAvatar->self.SetActive(true);
    Instantiate<TrainingManager>(*trainingTemplate, menuParent)->StartTraining(trainingAvatar);
}

void HomePage::CloseTraining() {
    // The session took its ground with it; the diorama shows the player again.
    trainingAvatar->self.SetActive(false);
    ShowProfile(true);
    // The profile objects have just been shown again, so the diorama is updated a frame later.
    DelayFrames(1, [this] { diorama->UpdatePlayerData(); });
    // Puts the home page's own music back on after the session.
    AudioEvents::FirePlayNewBgm(bgm, 0);
}

void HomePage::LockScrolling() {
    pageScrollRect.SetDraggable(false);
    pageScrollRect.SetScroll(0);
}

void HomePage::OpenAvatarBaseCustomization(bool followWithGearCustomization) {
    OpenAvatarCustomization(CustomizerSection::Base);
    // Assigned on every call, so a request without gear also clears a wish left by an earlier one.
    openGearAfterCustomizationComplete = followWithGearCustomization;
}

void HomePage::OpenAvatarGearCustomization() {
    OpenAvatarCustomization(CustomizerSection::Gear);
}

void HomePage::OpenAvatarCustomization(CustomizerSection section) {
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    ShowProfile(false);
    LockScrolling();
    avatarCustomizer->StartCustomization(section);
}

void HomePage::OnAvatarCustomizationComplete() {
    // With the flag set, the first completion, of the appearance pages, leaves the profile hidden
    // and opens the gear pages. The flag is then false, so the second completion shows the
    // profile.
    if (!openGearAfterCustomizationComplete) {
        ShowProfile(true);
        return;
    }
    // Waits a frame so that the customizer is not started again while its completion event is
    // still being handled.
    DelayFrames(1, [this] {
        openGearAfterCustomizationComplete = false;
        avatarCustomizer->StartCustomization(CustomizerSection::Gear);
    });
}

}  // namespace Tessal
