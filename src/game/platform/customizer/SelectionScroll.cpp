/*
 * Creates a set number of rows and hands them out in rotation as parents.
 */
#include "game/platform/customizer/SelectionScroll.h"

namespace Tessal {

TESSAL_COMPONENT(SelectionScroll);

void SelectionScroll::Initialize() {
    for (int row = 0; row < numRows; ++row) rows.push_back(Instantiate(*rowTemplate, rowParent));
}

SceneObject SelectionScroll::GetNextParent() {
    if (rows.empty()) throw std::logic_error("The selection list has no rows");
    // With two rows, successive calls return rows 0, 1, 0 and 1. The check above also keeps the
    // modulo from dividing by zero.
    return rows[index++ % rows.size()];
}

}  // namespace Tessal
