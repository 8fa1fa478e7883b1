#pragma once

#include <memory>
#include <string>

#include "base/Json.h"
#include "engine/View.h"
#include "engine/widgets/DragArea.h"
#include "engine/world/Camera.h"
#include "game/core/views/CameraData.h"

namespace Tessal {

class Avatar;
class AvatarSaveData;
class HubAvatarAnimation;

/// A player who was at a hub.
struct HubAvatarState {
    HubAvatarState() = default;
    HubAvatarState(std::string id, std::shared_ptr<AvatarSaveData> avatar, std::string nickname);
    /// From a presence document. Throws when it lacks a field.
    explicit HubAvatarState(const Json& fields);
    /// The player who is signed in, as the user record has it now.
    static HubAvatarState CurPlayersHubState();

    std::string id;
    std::shared_ptr<AvatarSaveData> avatar;
    std::string nickname;
};

/// A place at a hub where a player stands. It stays invisible until it is given someone.
class HubAvatar : public Component {
public:
    void Initialize(const HubAvatarState& player, const HubAvatarAnimation* animation);
    void OnClick();
    void RefreshPlayerAvatar();

    Setting<bool> isPlayerAvatar{this, "isPlayerAvatar", false};
    Setting<const HubAvatarAnimation*> idleAnimation{this, "idleAnimation"};
    /// Negative faces the spot left. The spot shows at this scale once it is given someone.
    Setting<float> targetScale{this, "targetScale", 1.f};
    HubAvatarState state;

private:
    void OnCreate() override;
    void RefreshPlayerNickname();

    Link<Avatar> avatar{this, "avatar"};
    SceneObject nicknameContainer{this, "nicknameContainer"};
    Text nicknameText{this, "nicknameText"};
    SceneObject nicknameCanvas{this, "nicknameCanvas"};
    Button tapArea{this, "tapArea"};
};

/// Pans the hub's camera with a drag, within the hub's bounds.
class HubCamera : public Component {
public:
    void Initialize(const CameraData& data);

private:
    void OnCreate() override;
    void Pan(Vec2 screenDelta);

    Camera camera{this, "camera"};
    DragArea cameraPan{this, "cameraPan"};
    CameraData cameraData;
};

}  // namespace Tessal
