#pragma once

#include <deque>
#include <functional>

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
    /// Builds a part of the page in a later frame, one part a frame, so that opening a banner with long lists never
    /// stalls a frame. Whatever is still waiting is built at once when the page is shown.
    void BuildLater(std::function<void()> build);

    const CanvasGroup cg{self};

private:
    Routine BuildOneAFrame();
    void BuildWaiting();

    std::deque<std::function<void()>> waiting;
    bool building = false;
};

}  // namespace Tessal
