#include "engine/draw/PaintSurfaceItem.h"
#include "engine/draw/PictureItem.h"
#include "engine/scene/Items.h"
#include "engine/text/LabelItem.h"
#include "engine/world/SkeletonItem.h"

namespace Tessal {

void RegisterDrawnItems() {
    RegisterItem<PictureItem>("Picture");
    RegisterItem<LabelItem>("Label");
    RegisterItem<SkeletonItem>("Skeleton");
    RegisterItem<PaintSurfaceItem>("PaintSurface");
}

}  // namespace Tessal
