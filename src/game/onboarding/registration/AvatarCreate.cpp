/*
 * Shows the avatar editor behind a fade and, when the player is done, records the choices and asks
 * for the credentials step. The user record and its avatar must exist before Initialize, because
 * the fade hands that avatar to the editor.
 */
#include "game/onboarding/registration/AvatarCreate.h"

#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/TitleEvents.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/avatar/PlatformAvatar.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

TESSAL_COMPONENT(AvatarCreate);

void AvatarCreate::OnCreate() {
    doneButton.OnTap(this, &AvatarCreate::FinishedDesigning);
}

void AvatarCreate::Initialize() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    StartRoutine(FadeIn());
}

Routine AvatarCreate::FadeIn() {
    // The content is switched on only while the overlay is opaque, which hides the change.
    co_await overlay.FadeTo(1, FadeSeconds);
    contentObj.SetActive(true);
    ShowAvatar();
    co_await overlay.FadeTo(0, FadeSeconds);
    // Input is let through once the second fade has ended.
    overlay.SetBlocksInput(false);
}

void AvatarCreate::ShowAvatar() {
    avatar->Initialize(App::save->user->avatar, true);
}

void AvatarCreate::FinishedDesigning() {
    App::save->user->avatar->TrackAvatarSelections();
    TitleEvents::FireShowRegistrationCredentials();
}

}  // namespace Tessal
