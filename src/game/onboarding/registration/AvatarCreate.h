#pragma once

#include "engine/View.h"

namespace Tessal {

class PlatformAvatar;

/// The step of registration in which the player designs the avatar of the user record.
class AvatarCreate : public Component {
public:
    void Initialize();

private:
    void OnCreate() override;
    Routine FadeIn();
    void ShowAvatar();
    void FinishedDesigning();

    Link<PlatformAvatar> avatar{this, "avatar"};
    CanvasGroup overlay{this, "overlay"};
    SceneObject contentObj{this, "contentObj"};
    Button doneButton{this, "doneButton"};
};

}  // namespace Tessal
