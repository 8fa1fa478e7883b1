#pragma once

#include "engine/View.h"

namespace Tessal {

class CardAdventureGameData;
class LoadingScreen;

/// The title scene, where every start and every sign-out leads. A returning player goes on to the platform, which opens
/// in this scene, and one who has just registered to the adventure.
class TitleScreen : public Component {
private:
    void OnCreate() override;
    void OnStart() override;

    void ShowTitleScreen();
    void ShowHomeUi();
    void HideHomeUi();
    void StartLogin();
    void OnLoginComplete();
    Task<> OpenPlatform();
    void StartOmbervale();

    Setting<const CardAdventureGameData*> vodizoGame{this, "vodizoGame"};
    CanvasGroup homeButtonsCg{this, "homeButtonsCg"};
    Button loginButton{this, "loginButton"};
    SceneObject formContainer{this, "formContainer"};
    Link<LoadingScreen> loadingScreen{this, "loadingScreen"};
    SceneObject platformContainer{this, "platformContainer"};
};

}  // namespace Tessal
