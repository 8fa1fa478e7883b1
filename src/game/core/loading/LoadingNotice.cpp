/*
 * Covers the loading screen with a message, which the player can dismiss only when there is
 * something to retry. Both public calls set the texts and then go through Show, which records the
 * type that ButtonSelect checks.
 */
#include "game/core/loading/LoadingNotice.h"

#include "game/core/App.h"
#include "game/core/events/TitleEvents.h"

namespace Tessal {

TESSAL_COMPONENT(LoadingNotice);

void LoadingNotice::OnCreate() {
    cg.SetAlpha(0);
    cg.SetBlocksInput(false);
    button.OnTap(this, &LoadingNotice::ButtonSelect);
}

void LoadingNotice::ShowNoInternet() {
    titleText.SetText("No Internet Connection");
    bodyText.SetText(
        "We are having trouble connecting to our servers. Please check your internet connection, or try again later. "
        "Thank you!");
    Show(NoticeType::NoInternet);
}

void LoadingNotice::ShowGameUpdateRequired() {
    titleText.SetText("Game Update Required");
    bodyText.SetText("The game version you are using is out of date. Please visit the " + App::StoreName() +
                     " to download the new version before you continue playing.");
    Show(NoticeType::GameUpdateRequired);
}

void LoadingNotice::Show(NoticeType type) {
    noticeType = type;
    button.SetActive(type == NoticeType::NoInternet);
    // A retry that fails quickly finds the fade out of ButtonSelect still running, and it would
    // work against this one.
    cg.KillTweens();
    cg.FadeTo(1, 0.25f);
    cg.SetBlocksInput(true);
}

void LoadingNotice::ButtonSelect() {
    if (noticeType != NoticeType::NoInternet) return;
    cg.SetBlocksInput(false);
    cg.KillTweens();
    cg.FadeTo(0, 0.25f);
    // Fired last, so that a handler that shows the notice again at once is not undone by the steps
    // above.
    TitleEvents::FireTryLoadAgain();
}

}  // namespace Tessal
