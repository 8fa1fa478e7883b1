/*
 * Drives the game from launch to the title, the platform or a retry screen, and checks what
 * survives a second start or a resume. Tests first arrange the configuration, a network fault or
 * cloud records, then call Launch() or Resume() and run game time until a text, a scene or a flag
 * shows the outcome. ResumeTest builds on StartUpTest and shares its count of platform openings.
 * Its tests tell a reloaded scene from a kept one by a marker object that dies with the scene.
 */
#include <nlohmann/json.hpp>

#include "apps/common/OpenCloud.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/time/Time.h"
#include "game/core/events/TitleEvents.h"
#include "game/core/loading/LoadingScreen.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/state/save/Database.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"
#include "game/state/storage/PublicCloudStorage.h"
#include "support/GameTest.h"

namespace Tessal {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StartUpTest : public GameTest {
protected:
    int platformOpenings = 0;
    // Declared after the count it increments, so it is set up later and destroyed earlier and
    // cannot write to a dead member.
    Subscription counting = TitleEvents::OnOpenPlatform.Subscribe([this] { ++platformOpenings; });
};

TEST_F(StartUpTest, AFaultInTheChecksOffersARetry) {
    SetConfig("minimum_game_version", std::nullopt);
    Launch();
    RunUntilShown("No Internet Connection");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("minimum_game_version")));

    // The key has to be back before the tap, because the retry runs the same checks again.
    SetConfig("minimum_game_version", Device::AppVersion());
    RunSeconds(2);
    Tap("Try Again");
    RunUntilShown("Log In");
}

TEST_F(StartUpTest, ReloadingAuthorisesTheStorageAgain) {
    *fault = {.effect = NetworkFault::Fail, .storageOnly = true};
    Launch();
    RunUntilShown("Cannot Connect");
    RunSeconds(1);
    // Kept to compare identity: the reload has to authorise the storage while App::save stays the
    // same object.
    const auto save = App::save;

    *fault = {};
    Tap("Reload Game");
    RunUntil([] { return App::storage->IsAuthorized(); });
    EXPECT_EQ(App::save, save);
}

TEST_F(StartUpTest, ANewPlayerStaysSignedInAtTheSecondStart) {
    LaunchToTitle();
    Register();
    Launch();
    RunUntil([this] { return platformOpenings == 1; });
    EXPECT_TRUE(App::IsSessionActive());
}

TEST_F(StartUpTest, ASignInLeftByAnEarlierInstallationIsDropped) {
    LaunchToTitle();
    Register();
    // Makes the next start count as the first of an installation while the sign-in from Register()
    // is still there.
    Preferences::SetInt("FirstTimeOpening", 1);
    LaunchToTitle();
    EXPECT_FALSE(App::IsSessionActive());
    EXPECT_EQ(platformOpenings, 0);
}

TEST_F(StartUpTest, AnUnfinishedRegistrationIsSignedOut) {
    LaunchToTitle();
    // Goes to the auth service directly, so an account exists without the other steps of
    // Register().
    Await(cloud->auth.CreateUser("ann@example.com", "correct horse"));
    LaunchToTitle();
    EXPECT_FALSE(App::IsSessionActive());
}

TEST_F(StartUpTest, TheFrameRateIsRemembered) {
    LaunchToTitle();
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    App::SetFrameRate(1);
    // Puts a wrong rate in place, so that the 60 below can come only from the remembered choice 1
    // and not from what the engine still held.
    Time::SetTargetFrameRate(1);
    LaunchToTitle();
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST_F(StartUpTest, TheConfigurationNamesDebugPlayersAndVersions) {
    // The match ignores case, so "Tester" finds TESTER. The blank after the comma stays part of
    // the second entry, so "spaced" does not match, and neither does an empty nickname.
    SetConfig("debug_nicknames", "TESTER, spaced");
    LaunchToTitle();
    Register();
    for (const auto& [nickname, listed] : {std::pair{"Tester", true}, {"spaced", false}, {"", false}}) {
        App::save->user->nickname = nickname;
        EXPECT_EQ(App::IsDebugBuild(), listed) << nickname;
    }

    // The running version comes second, so a comparison with the whole text or with the first
    // entry alone would fail.
    SetConfig("debug_versions", "0," + Device::AppVersion());
    Launch();
    RunUntil([] { return App::initialized; });
    EXPECT_TRUE(App::IsDebugBuild());
}

class ResumeTest : public StartUpTest {
protected:
    void SetUp() override { LaunchToTitle(); }

    void StartPlaying() {
        Register();
        App::save->games->SetCurrentDevice();
        RunSeconds(1.5);
    }

    static int OpenScreens() { return std::ssize(App::global.GetComponentsInChildren<LoadingScreen>()); }
    void RunUntilChecked() {
        // The condition also holds before a loading screen has opened, so call this only after
        // Resume() has put one up.
        RunUntil([] { return OpenScreens() == 0; });
    }

    /// Lives for as long as the scene that is open now.
    SceneObject MarkScene() { return Scenes::Root().AddChild(); }
};

TEST_F(ResumeTest, WithoutASessionTheSceneStays) {
    const SceneObject mark = MarkScene();
    Resume();
    Resume();
    EXPECT_EQ(OpenScreens(), 1);
    RunUntilChecked();
    RunSeconds(2);
    EXPECT_TRUE(mark);
}

TEST_F(ResumeTest, OnTheSameDeviceTheGameGoesOnWithItsUnsavedChanges) {
    StartPlaying();
    const SceneObject mark = MarkScene();
    // Holds the same avatar object as the save. If the resume loaded the records again, the
    // pointer comparison below would fail even with equal contents.
    const auto avatar = App::save->user->avatar;
    avatar->hairId = 7;
    Resume();
    RunUntilChecked();

    EXPECT_TRUE(mark);
    EXPECT_TRUE(App::save->savingEnabled);
    EXPECT_EQ(App::save->user->avatar, avatar);
    EXPECT_EQ(avatar->hairId, 7);
}

TEST_F(ResumeTest, AnotherDevicesProgressIsNotOverwritten) {
    StartPlaying();
    // Plays the part of another device that saved later. The extra "reviewed" field is the
    // witness: it would be lost if this device wrote its own copy over the document.
    Await(App::db->GameDoc().Merge({{"lastDevice", "elsewhere"}, {"reviewed", true}}));
    const SceneObject mark = MarkScene();
    *fault = {.delay = std::chrono::seconds(2), .route = "/v1/documents"};
    Resume();
    // One second into a two second delay the checks are still waiting for the documents, so the
    // save below falls into the gap where it must not reach the cloud.
    RunSeconds(1);
    App::save->SaveGame();
    RunUntilChecked();
    EXPECT_FALSE(mark);
    EXPECT_FALSE(App::save->savingEnabled);

    RunUntil([this] { return platformOpenings == 1; });
    EXPECT_EQ(Await(App::db->GameDoc().Get()).Data().at("reviewed"), true);
}

TEST_F(ResumeTest, AChangeOfSceneDuringTheChecksDoesNotLeaveSavingOff) {
    StartPlaying();
    *fault = {.delay = std::chrono::seconds(1), .route = "/v1/documents"};
    Resume();
    // Waits for the moment when the checks have switched saving off, so that the scene change
    // interrupts them before they can switch it on again.
    RunUntil([] { return !App::save->savingEnabled; });
    Scenes::Load("EmptyScene");
    RunUntilChecked();
    EXPECT_TRUE(App::save->savingEnabled);
}

// Signed out, the player must reach the title even when the game changes scene during the fade to it.
TEST_F(ResumeTest, ASignOutReachesTheTitleThoughAnotherSceneOvertakesItsFade) {
    StartPlaying();
    // With the user's record gone, the resume ends the session, which starts the way back to the
    // title.
    Await(App::db->UserDoc().Delete());
    Resume();
    RunUntil([] { return !App::IsSessionActive(); });
    App::GoToScene(SceneName::GameSelect);
    RunUntilChecked();
    RunSeconds(2);
    EXPECT_EQ(Scenes::ActiveName(), "TitleScene");
    errors.Take();
}

TEST_F(ResumeTest, ItsRetryDoesNotOpenThePlatformAgain) {
    StartPlaying();
    // Opens the platform once before the resume, so a retry that opened it again would raise the
    // count to 2.
    Launch();
    RunUntil([this] { return platformOpenings == 1; });
    RunSeconds(2);

    *fault = {.effect = NetworkFault::Cut};
    Resume();
    RunUntilShown("No Internet Connection");
    *fault = {};
    Tap("Try Again");
    RunSeconds(3);
    EXPECT_EQ(OpenScreens(), 0);
    EXPECT_EQ(platformOpenings, 1);
}

}  // namespace

}  // namespace Tessal
