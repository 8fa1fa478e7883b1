#pragma once

#include <string>
#include <vector>

#include "engine/View.h"

namespace Tessal {

/// A list that deals its buttons to several rows in turn.
class SelectionScroll : public Component {
public:
    /// Makes the rows.
    void Initialize();
    SceneObject GetNextParent();

private:
    Setting<int> numRows{this, "numRows", 1};
    Setting<std::string> rowTemplate{this, "rowTemplate"};
    SceneObject rowParent{this, "rowParent"};
    std::vector<SceneObject> rows;
    std::size_t index = 0;
};

}  // namespace Tessal
