#pragma once

#include <string>
#include <vector>

#include "engine/View.h"
#include "game/platform/shell/Platform.h"

namespace Tessal {

class NotificationBubble;

/// A button of the shell's menu bar, which opens one page and stands pressed while that page is shown.
class PageButton : public Component {
public:
    void CheckForNotifications();
    void ClearNotifications();
    void SetActive(bool isNowSelected);

    Setting<Platform::Page> page{this, "page"};
    bool isSelected = false;

private:
    void OnCreate() override;
    void OnClick();
    void OnPageOpened(const Ref<PlatformPage>& opened);
    void OnWalkthroughSlide(const std::string& walkthroughTag, const std::string& slideTag);
    std::vector<std::string> NotificationTags() const;

    Button button{this, "button"};
    SceneObject arrowGuide{this, "arrowGuide"};
    SceneObject background{this, "background"};
    Link<NotificationBubble> notification{this, "notification"};
};

}  // namespace Tessal
