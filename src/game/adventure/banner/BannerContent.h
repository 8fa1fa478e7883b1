#pragma once

#include "game/adventure/banner/BannerScreen.h"

namespace Tessal {

/// A page of the reward banner. It is invisible and inert until the screen reveals it.
class BannerContent : public Component {
public:
    using BannerType = BannerScreen::BannerType;

    Routine ShowContent(float delay);
    /// Fades out, and destroys the page.
    virtual void HideContent(float delay);

    Setting<BannerType> bannerType{this, "bannerType", BannerType::Victory};
    Setting<std::string> titleText{this, "titleText", ""};

protected:
    /// Every page's own Initialize calls this.
    void Initialize();
    virtual void KillAllAnimations() {}
    /// Starts the page's own animations and sounds, as it is revealed.
    virtual void Show() {}

    const CanvasGroup cg{self};
};

}  // namespace Tessal
