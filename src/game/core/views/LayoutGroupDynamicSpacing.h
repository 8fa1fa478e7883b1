#pragma once

#include <vector>

#include "engine/View.h"

namespace Tessal {

struct DynamicPaddingTrigger {
    struct Padding {
        void Fields(Archive& field);

        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    void Fields(Archive& field);

    int numChildren = 0;
    Padding padding;
    float spacing = 0;
};

/// Pads a Row, a Column, a Grid or a Flow by how many children it has. The first two are spaced as well.
class LayoutGroupDynamicSpacing : public Component {
public:
    /// Acts at the end of the frame. Of the triggers that match, the last one wins.
    Routine UpdatePadding();

private:
    void OnStart() override;
    void Apply(const DynamicPaddingTrigger& trigger);

    Setting<std::vector<DynamicPaddingTrigger>> paddingTriggers{this, "paddingTriggers"};
    Setting<bool> activeOnly{this, "activeOnly", false};
    /// "onStart" would be taken for a signal handler in a template.
    Setting<bool> updateOnStart{this, "updateOnStart", true};
};

}  // namespace Tessal
