#pragma once

#include <memory>

#include "engine/View.h"

namespace Tessal {

class PlatformAvatar;
class PlayerBanner;
class UserSaveData;

/// A player's figure with their banner, in front of the last place they visited.
class PlayerDiorama : public Component {
public:
    void Initialize(const std::shared_ptr<const UserSaveData>& user);
    /// A node that has no battle background leaves the picture as it is.
    void SetBackground(int regionNodeId);
    /// Brings the stars of the player's own banner up to date.
    void UpdatePlayerData();
    void SetAvatarVisible(bool visible);

    Link<PlatformAvatar> platformAvatar{this, "platformAvatar"};
    Link<PlayerBanner> banner{this, "banner"};

private:
    void OnEnable() override;
    void OnCosmeticEquipped();

    Image bgImage{this, "bgImage"};
    SceneObject backgroundContainer{this, "backgroundContainer"};
    bool playersAvatar = false;
};

}  // namespace Tessal
