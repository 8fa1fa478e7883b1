#pragma once

#include <string_view>

#include "engine/View.h"

namespace Tessal {

/// A list whose content is as long as its entries, which are all of one size.
class DynamicScroll : public Component {
public:
    enum class ScrollDirection { Horizontal, Vertical };

    void UpdateSize();
    SceneObject AddToList(std::string_view templateName);
    /// Leaves the size as it is.
    void ClearList() { listObj.DestroyChildren(); }

private:
    void OnStart() override { UpdateSize(); }

    SceneObject listObj{this, "listObj"};
    Setting<float> listItemSize{this, "listItemSize"};
    Setting<ScrollDirection> scrollDirection{this, "scrollDirection", ScrollDirection::Horizontal};
};

}  // namespace Tessal
