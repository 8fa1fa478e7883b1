/*
 * Hands a record to the linked Avatar, then applies the page's scale to it. While enabled, it
 * fades that figure out on a scene overlay or, twice as quickly, on a return to the game.
 */
#include "game/platform/avatar/PlatformAvatar.h"

#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/avatar/Avatar.h"

namespace Tessal {

TESSAL_COMPONENT(PlatformAvatar);

void PlatformAvatar::OnEnable() {
    Subscribe(CommonEvents::OnSceneOverlayFadeIn, [this] { avatar->FadeOut(0.5f); });
    Subscribe(PlatformEvents::OnReturnToGame, [this] { avatar->FadeOut(0.25f); });
}

void PlatformAvatar::Initialize(std::shared_ptr<const AvatarSaveData> data, bool isPlayersAvatar) {
    avatar->Initialize(std::move(data), isPlayersAvatar);
    avatar->SetScale(avatarScale);
}

}  // namespace Tessal
