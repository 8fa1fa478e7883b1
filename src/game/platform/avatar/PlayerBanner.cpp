/*
 * Shows one player's nickname and stars, and lets the current user open the nickname dialog.
 * Initialize picks the user and decides whether the button shows; later events refresh only the
 * current user's banner.
 */
#include "game/platform/avatar/PlayerBanner.h"

#include "game/core/App.h"
#include "game/core/events/PlatformEvents.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(PlayerBanner);

void PlayerBanner::OnCreate() {
    nicknameButton.OnTap(this, &PlayerBanner::OpenNicknameSelect);
}

void PlayerBanner::OnEnable() {
    Subscribe(PlatformEvents::OnNicknameUpdated, &PlayerBanner::UpdateNickname);
}

void PlayerBanner::Initialize(std::shared_ptr<const UserSaveData> shownUser) {
    user = std::move(shownUser);
    nicknameText.SetPlainText(user->Nickname());
    nicknameButton.SetActive(user->IsCurrentUser());
    UpdatePlayersStars(user->stars);
}

void PlayerBanner::UpdatePlayersStars(int stars) {
    starsText.SetText(stars);
}

void PlayerBanner::OpenNicknameSelect() {
    PlatformEvents::FireOpenSetNickname(false);
}

void PlayerBanner::UpdateNickname() {
    // The event can come before Initialize has set a user. The name is read from the live save,
    // not from the record held here.
    if (user && user->IsCurrentUser()) nicknameText.SetPlainText(App::save->user->Nickname());
}

}  // namespace Tessal
