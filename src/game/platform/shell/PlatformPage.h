#pragma once

#include "engine/View.h"
#include "game/platform/shell/Platform.h"

namespace Tessal {

/// The root of every page of the shell.
class PlatformPage : public Component {
public:
    /// Fades the page in from the end of this frame. Pages that override it call this first.
    virtual void Initialize(bool isGameActive);
    void Open();
    void Close();

    Setting<Platform::Page> tag{this, "tag"};
    bool isGameActive = false;

protected:
    Routine FadeIn();

    CanvasGroup cg{this, "cg"};
};

}  // namespace Tessal
