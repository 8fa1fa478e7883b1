/*
 * Fills a player's scene from one user record: banner, figure and background. Initialize notes
 * whether the user is the current one, and later refreshes depend on that flag, because they read
 * the live save and would otherwise put the player's own data on someone else's diorama.
 */
#include "game/platform/avatar/PlayerDiorama.h"

#include "game/adventure/world/RegionData.h"
#include "game/adventure/world/RegionNodeData.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/avatar/PlatformAvatar.h"
#include "game/platform/avatar/PlayerBanner.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

TESSAL_COMPONENT(PlayerDiorama);

void PlayerDiorama::OnEnable() {
    Subscribe(CommonEvents::OnCosmeticEquipped, &PlayerDiorama::OnCosmeticEquipped);
    Subscribe(PlatformEvents::OnSetAvatarVisible, &PlayerDiorama::SetAvatarVisible);
}

void PlayerDiorama::Initialize(const std::shared_ptr<const UserSaveData>& user) {
    playersAvatar = user->IsCurrentUser();
    banner->Initialize(user);
    platformAvatar->Initialize(user->avatar, playersAvatar);
    SetBackground(user->avatar->backgroundId);
    // On a phone the lower anchor drops to -0.25, so the anchors span 1.25 times the parent's
    // height instead of 1.
    backgroundContainer.SetAnchors({0, App::IsTablet() ? 0 : -0.25f}, {1, 1});
}

void PlayerDiorama::SetBackground(int regionNodeId) {
    // Not AssetManager::GetRegionNode: the platform also shows while the current game is not the adventure.
    for (const RegionData* region : App::assets->StoryData()->regions) {
        for (const RegionNodeData* node : region->nodes) {
            if (node->id != regionNodeId || node->battleBackgrounds.empty()) continue;
            // Leaves both loops at the first match. An unknown id runs through them and changes
            // nothing.
            return bgImage.SetSprite(node->battleBackgrounds.front());
        }
    }
}

void PlayerDiorama::OnCosmeticEquipped() {
    // Runs the figure's whole setup again, scale included, to show the newly equipped id.
    if (playersAvatar) platformAvatar->Initialize(App::save->user->avatar, true);
}

void PlayerDiorama::UpdatePlayerData() {
    if (playersAvatar) banner->UpdatePlayersStars(App::save->user->stars);
}

void PlayerDiorama::SetAvatarVisible(bool visible) {
    // Hides only the figure; banner and background stay.
    platformAvatar->self.SetActive(visible);
}

}  // namespace Tessal
