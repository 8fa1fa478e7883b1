// Layout that differs between phones and tablets. Each of these chooses once, on its first frame.

#include "engine/View.h"
#include "game/core/App.h"

namespace Tessal {

class DynamicLayoutElement : public Component {
    void OnStart() override { self.SetPreferredWidth(App::IsTablet() ? preferredWidthTablet : preferredWidthPhone); }

    Setting<float> preferredWidthTablet{this, "preferredWidthTablet"};
    Setting<float> preferredWidthPhone{this, "preferredWidthPhone"};
};

/// The template must not anchor its item.
class ResponsiveAnchors : public Component {
    void OnStart() override {
        if (App::IsTablet()) {
            self.SetAnchors(tabletAnchorMin, tabletAnchorMax);
        } else {
            self.SetAnchors(phoneAnchorMin, phoneAnchorMax);
        }
    }

    Setting<Vec2> phoneAnchorMin{this, "phoneAnchorMin"};
    Setting<Vec2> phoneAnchorMax{this, "phoneAnchorMax"};
    Setting<Vec2> tabletAnchorMin{this, "tabletAnchorMin"};
    Setting<Vec2> tabletAnchorMax{this, "tabletAnchorMax"};
};

/// Sets the `aspectRatio` that its item declares and sizes itself by.
class ResponsiveAspectRatio : public Component {
    void OnStart() override { self.Set("aspectRatio", App::IsTablet() ? *tabletAspectRatio : *phoneAspectRatio); }

    Setting<float> tabletAspectRatio{this, "tabletAspectRatio"};
    Setting<float> phoneAspectRatio{this, "phoneAspectRatio"};
};

TESSAL_COMPONENT(DynamicLayoutElement);
TESSAL_COMPONENT(ResponsiveAnchors);
TESSAL_COMPONENT(ResponsiveAspectRatio);

}  // namespace Tessal
