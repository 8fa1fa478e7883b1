// These fix the size of fitted text once, when the first frame has been laid out.

#include <algorithm>

#include "base/Lists.h"
#include "engine/View.h"
#include "game/core/helpers/Extensions.h"

namespace Tessal {

/// Gives a group of labels the smallest of their sizes.
class SyncTextSize : public Component {
    void OnStart() override { StartRoutine(Sync()); }

    Routine Sync() {
        co_await EndOfFrame();
        std::erase_if(targetTexts, [](const Text& text) { return !text; });
        Extensions::SyncTextSizes(targetTexts);
    }

    Widgets<Text> targetTexts{this, "targetTexts"};
};

/// Sizes its label in proportion to another.
class RelativeTextSize : public Component {
    void OnStart() override { StartRoutine(Resize()); }

    Routine Resize() {
        co_await EndOfFrame();
        const auto text = self.As<Text>();
        const float size = targetText.FontSize() * sizeRatio;
        if (maxSizeOnly) {
            text.SetFontSize(std::min(size, text.FontSize()));
        } else {
            text.SetAutoSize(false);
            text.SetFontSize(size);
        }
    }

    Text targetText{this, "targetText"};
    Setting<float> sizeRatio{this, "sizeRatio"};
    Setting<bool> maxSizeOnly{this, "maxSizeOnly", false};
};

/// Keeps its label at the size that it first fitted to.
class TextSizeAutoOnce : public Component {
    void OnStart() override { StartRoutine(Freeze()); }

    Routine Freeze() {
        co_await EndOfFrame();
        self.As<Text>().SetAutoSize(false);
    }
};

TESSAL_COMPONENT(SyncTextSize);
TESSAL_COMPONENT(RelativeTextSize);
TESSAL_COMPONENT(TextSizeAutoOnce);

}  // namespace Tessal
