#pragma once

#include "engine/View.h"

namespace Tessal {

/// The ribbon above a page of the reward banner.
class BannerTitle : public Component {
public:
    void SetTitle(std::string_view title) { titleText.SetText(title); }
    void SetScaleToZero() { self.SetScale(0); }
    void ScaleInFromZero(float delay);
    void ScaleToZero(float delay);
    /// Swaps the title at the top of a bounce.
    void BounceScaleWithTitle(std::string newTitle);
    void KillAnimations() { self.KillTweens(); }

private:
    Text titleText{this, "titleText"};
};

}  // namespace Tessal
