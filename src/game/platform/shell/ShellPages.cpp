/*
 * Wires the buttons of the language page and the account menu. Both report through PlatformEvents:
 * the language page when it opens the full-screen content menu, the account menu when it closes.
 * Signing out is handed to the Platform found in the scene.
 */
#include "game/platform/shell/ShellPages.h"

#include <fmt/format.h>

#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(LanguageStudyPage);
TESSAL_COMPONENT(AccountMenu);

void LanguageStudyPage::OnCreate() {
    studyButton.OnTap(this, &LanguageStudyPage::OpenContentMenu);
}

void LanguageStudyPage::OpenContentMenu() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    Instantiate("LanguageContentMenu", App::OverlayParent());
    PlatformEvents::FireFullScreenPageOpened();
}

void AccountMenu::OnCreate() {
    backButton.OnTap(this, &AccountMenu::Close);
    signOutButton.OnTap(this, &AccountMenu::SignOut);
    // Needs a save with a user. The nickname is read once, so a later change does not reach the
    // text.
    const std::string& nickname = App::save->user->nickname;
    accountText.SetText(nickname.empty() ? "Signed in" : fmt::format("Signed in as {}", nickname));
}

void AccountMenu::Close() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    PlatformEvents::FireFullScreenPageClosed();
    Destroy();
}

void AccountMenu::SignOut() {
    // Disabled first, so that a second tap cannot ask for another sign-out.
    signOutButton.SetInteractable(false);
    if (const auto platform = Scenes::FindComponent<Platform>()) platform->SignOut();
}

}  // namespace Tessal
