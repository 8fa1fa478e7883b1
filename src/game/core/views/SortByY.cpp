#include "engine/View.h"

namespace Tessal {

/// Draws its item in front of the siblings that stand higher on the screen.
class SortByY : public Component {
    void OnLateUpdate() override { self.SetDrawOrder(-static_cast<int>(self.ScreenRect().min.y)); }
};

TESSAL_COMPONENT(SortByY);

}  // namespace Tessal
