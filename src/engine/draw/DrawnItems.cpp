/*
 * Gives QML four creatable item types under their template names, and one type for its attached
 * properties alone; templates that use these names can load only after this has run.
 */
#include "engine/draw/PaintSurfaceItem.h"
#include "engine/draw/PictureItem.h"
#include "engine/scene/Items.h"
#include "engine/text/LabelItem.h"
#include "engine/text/TextBounds.h"
#include "engine/world/SkeletonItem.h"

namespace Tessal {

void RegisterDrawnItems() {
    RegisterItem<PictureItem>("Picture");
    RegisterItem<LabelItem>("Label");
    qmlRegisterUncreatableType<TextBounds>("Tessal", 1, 0, "Texts", "Texts only attaches properties");
    RegisterItem<SkeletonItem>("Skeleton");
    RegisterItem<PaintSurfaceItem>("PaintSurface");
}

}  // namespace Tessal
