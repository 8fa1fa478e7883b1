#include "game/onboarding/title/TitleScreen.h"

#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/TitleEvents.h"
#include "game/core/loading/LoadingScreen.h"

namespace Tessal {

TESSAL_COMPONENT(TitleScreen);

void TitleScreen::OnCreate() {
    Subscribe(CommonEvents::OnFormCancel, &TitleScreen::ShowHomeUi);
    Subscribe(TitleEvents::OnShowTitleScreen, &TitleScreen::ShowTitleScreen);
}

void TitleScreen::OnStart() {
    loadingScreen->InitializeScreen(LoadingScreen::LoadingSource::TitleScreen);
}

void TitleScreen::ShowTitleScreen() {
    CommonEvents::FireSceneOverlayFadeOut(0);
    // Not before now: a returning player, who may have muted the music, goes straight to the platform.
    AudioEvents::FirePlayBgm();
    ShowHomeUi();
}

void TitleScreen::ShowHomeUi() {
    homeButtonsCg.FadeTo(1, 0.25f);
    homeButtonsCg.SetInteractable(true);
}

void TitleScreen::HideHomeUi() {
    homeButtonsCg.FadeTo(0, 0.25f);
    homeButtonsCg.SetInteractable(false);
}

}  // namespace Tessal
