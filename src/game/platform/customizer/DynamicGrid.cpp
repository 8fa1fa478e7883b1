/*
 * Sets the columns and the cell size of a grid from the width of its container. Initialize only
 * starts the routine; the measuring happens a frame later and is not repeated when the width
 * changes.
 */
#include "game/platform/customizer/DynamicGrid.h"

#include "base/Log.h"

namespace Tessal {

TESSAL_COMPONENT(DynamicGrid);

namespace {

constexpr int MaxColumns = 4;

}  // namespace

void DynamicGrid::Initialize() {
    StartRoutine(InitializeGridSize());
}

Routine DynamicGrid::InitializeGridSize() {
    co_await NextFrame();
    grid.Set("columns", CountColumns());
    grid.Set("cellWidth", *targetSelectionWidth);
    grid.Set("cellHeight", targetSelectionWidth * selectionAspectRatio);
}

int DynamicGrid::CountColumns() const {
    const float width = rectTransform.Size().x;
    const float widthBeyondParent = width - rectTransform.Parent().Size().x;
    const float spacing = grid.Number("spacing");
    // Tries the largest count first, so the first that fits is the answer. With the default sizes
    // and a spacing of 10, four columns need 1040 + 30 + 40 = 1110 and three need 840, so a width
    // of 900 gets three.
    for (int columns = MaxColumns; columns >= 1; --columns) {
        const auto count = static_cast<float>(columns);
        const float needed = targetSelectionWidth * count + spacing * (count - 1) + 2 * parentHorizontalPadding;
        Log::Debug(
            "Customizer Grid. Container Width: {} other width: {} num columns: {} selectionWidth: {} "
            "neededWidth: {}",
            width, widthBeyondParent, columns, *targetSelectionWidth, needed);
        if (width >= needed) return columns;
    }
    // Too narrow even for one column, but the grid still gets one.
    return 1;
}

}  // namespace Tessal
