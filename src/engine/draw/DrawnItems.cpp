#include "engine/draw/PictureItem.h"
#include "engine/scene/Items.h"
#include "engine/text/LabelItem.h"

namespace Tessal {

void RegisterDrawnItems() {
    RegisterItem<PictureItem>("Picture");
    RegisterItem<LabelItem>("Label");
}

}  // namespace Tessal
