#pragma once

#include "engine/View.h"

namespace Tessal {

/// Fits up to four columns of cells of a fixed size to its width, once.
class DynamicGrid : public Component {
public:
    /// Fits the columns a frame later, when the layout has its size.
    void Initialize();

    /// The parent of the cells. It has `columns`, `spacing`, `cellWidth` and `cellHeight`.
    const SceneObject grid{this, "grid"};

private:
    Routine InitializeGridSize();
    int CountColumns() const;

    SceneObject rectTransform{this, "rectTransform"};
    Setting<float> targetSelectionWidth{this, "targetSelectionWidth", 260.f};
    Setting<float> selectionAspectRatio{this, "selectionAspectRatio", 1.5f};
    Setting<float> parentHorizontalPadding{this, "parentHorizontalPadding", 20.f};
};

}  // namespace Tessal
