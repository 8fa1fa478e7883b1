// Ways for an item to come into view, which templates attach by name.

#include "engine/View.h"

namespace Tessal {

/// Hides its item until the layout has settled.
class SetVisibleAfterFrames : public Component {
    void OnCreate() override { self.SetAlpha(0); }
    void OnStart() override {
        DelayFrames(numFrames, [this] { self.SetAlpha(1); });
    }

    Setting<int> numFrames{this, "numFrames", 1};
};

/// Fades its item in from the opacity that the template gives it.
class FadeInOnStart : public Component {
    void OnStart() override { self.FadeTo(1, fadeInDuration).SetDelay(fadeInDelay); }

    Setting<float> fadeInDuration{this, "fadeInDuration", 0.25f};
    Setting<float> fadeInDelay{this, "fadeInDelay", 0.1f};
};

/// Its item covers a new scene, fades away and is gone.
class Transition : public Component {
    void OnStart() override {
        self.SetAlpha(1);
        self.FadeTo(0, 1).SetEase(Ease::InQuad).OnComplete(this, [this] { Destroy(); });
    }
};

TESSAL_COMPONENT(SetVisibleAfterFrames);
TESSAL_COMPONENT(FadeInOnStart);
TESSAL_COMPONENT(Transition);

}  // namespace Tessal
