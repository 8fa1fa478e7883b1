#pragma once

#include <string_view>

#include "engine/View.h"

namespace Tessal {

/// A unit's icon in a ring that fills with its progress.
class UnitProgressContainer : public Component {
public:
    void Initialize(std::string_view iconTag, float progress) const;
    void Fill(float fillAmount, float duration, float delay);

    /// A key that no UnitIconData has gives the seedling.
    static Sprite GetIcon(std::string_view iconTag);

private:
    void ShowIfComplete(float progress) const;

    Image progressGauge{this, "progressGauge"};
    Image iconImage{this, "iconImage"};
    Setting<Sprite> completeFill{this, "completeFill"};
};

}  // namespace Tessal
