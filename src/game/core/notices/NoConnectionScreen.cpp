/*
 * Turns a failed required download into a notice whose single button leads back to the title
 * scene. The manager listens for the failure and creates the screen; the screen fills in its
 * notice and waits for the answer event.
 */
#include "game/core/notices/NoConnectionScreen.h"

#include "game/core/App.h"

namespace Tessal {

TESSAL_COMPONENT(NoConnectionScreen);
TESSAL_COMPONENT(NoConnectionManager);

void NoConnectionScreen::OnCreate() {
    Subscribe(CommonEvents::OnNoticeButtonSelect, &NoConnectionScreen::OnButtonSelect);
}

void NoConnectionScreen::Initialize() {
    notice->Initialize(noticeId, "Cannot Connect",
                       "After several tries we cannot connect to our servers. Please check your internet connection "
                       "and try again.",
                       NoticeButton::Primary);
    notice->confirmButton.SetText("Reload Game");
    cg.SetAlpha(0);
    cg.FadeTo(1, 0.25f);
}

void NoConnectionScreen::OnButtonSelect(const std::string& id, NoticeButton) {
    // The event carries the answers of other notices too, so the id decides.
    if (id == *noticeId) StartRoutine(App::FadeToScene(SceneName::TitleScene, false));
}

void NoConnectionManager::OnCreate() {
    Subscribe(CommonEvents::OnRequiredDownloadFail, &NoConnectionManager::OpenScreen);
}

void NoConnectionManager::OpenScreen() {
    // `opened` is not reset here, so further failures open no second screen.
    if (std::exchange(opened, true)) return;
    Instantiate<NoConnectionScreen>(menuParent)->Initialize();
}

}  // namespace Tessal
