/*
 * Connects the game scenes to the platform shell. A tap on the opener fires an event, on which the
 * canvas instantiates the shell over the game and raises `opened` until the return event lowers
 * it. The standalone scene creates the shell itself on start, provided a session and a loaded save
 * exist.
 */
#include "game/platform/shell/PlatformCanvas.h"

#include "game/core/App.h"
#include "game/core/events/PlatformEvents.h"
#include "game/learning/pages/QuestionErrorMenu.h"
#include "game/platform/shell/Platform.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

TESSAL_COMPONENT(PlatformCanvas);
TESSAL_COMPONENT(PlatformOpener);
TESSAL_COMPONENT(PlatformScene);

void PlatformCanvas::OnCreate() {
    Subscribe(PlatformEvents::OnOpenPlatform, &PlatformCanvas::OpenPlatform);
    Subscribe(PlatformEvents::OnReturnToGame, &PlatformCanvas::OnReturnToGame);
}

void PlatformCanvas::OpenPlatform() {
    Instantiate<Platform>(*platformTemplate, platformParent)->InitializeFromGame(Platform::Page::Home);
    opened = true;
}

void PlatformCanvas::OnReturnToGame() {
    opened = false;
}

void PlatformCanvas::OpenQuestionError(int questionId) {
    if (opened) return;
    Instantiate<QuestionErrorMenu>(App::OverlayParent())->Initialize(questionId);
}

void PlatformOpener::OnCreate() {
    if (button) button.OnTap(this, &PlatformOpener::OpenPlatform);
}

void PlatformOpener::OpenPlatform() {
    PlatformEvents::FireOpenPlatform();
}

void PlatformScene::OnStart() {
    // The tests run left to right, so `loaded` is read only once there is a save.
    if (!App::save || !App::save->loaded || !App::IsSessionActive()) {
        App::StartFadeToScene(SceneName::TitleScene, false);
        return;
    }
    Instantiate<Platform>(platformParent)->InitializeFromTitleScreen();
}

}  // namespace Tessal
