#pragma once

#include <string>

#include "engine/View.h"
#include "game/core/notices/Notice.h"

namespace Tessal {

/// Says that a download failed for good, and offers to start again from the title. It stays until the scene changes.
class NoConnectionScreen : public Component {
public:
    void Initialize();

private:
    void OnCreate() override;
    void OnButtonSelect(const std::string& id, NoticeButton button);

    CanvasGroup cg{this, "cg"};
    Link<Notice> notice{this, "notice"};
    Setting<std::string> noticeId{this, "noticeId", "no-internet"};
};

/// Opens that screen at the scene's first failed download.
class NoConnectionManager : public Component {
private:
    void OnCreate() override;
    void OpenScreen();

    SceneObject menuParent{this, "menuParent"};

    bool opened = false;
};

}  // namespace Tessal
