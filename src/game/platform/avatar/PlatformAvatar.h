#pragma once

#include <memory>

#include "engine/scene/Fields.h"

namespace Tessal {

class Avatar;
class AvatarSaveData;

/// A figure on a platform page. It fades out when the platform does.
class PlatformAvatar : public Component {
public:
    void Initialize(std::shared_ptr<const AvatarSaveData> data, bool isPlayersAvatar);

    Link<Avatar> avatar{this, "avatar"};

private:
    void OnEnable() override;

    /// At 32 the figure is as large as it was drawn.
    Setting<float> avatarScale{this, "avatarScale", 32.f};
};

}  // namespace Tessal
