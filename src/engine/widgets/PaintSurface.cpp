/*
 * Forwards both calls to the PaintSurfaceItem behind the handle and keeps nothing itself.
 */
#include "engine/widgets/PaintSurface.h"

#include "engine/draw/PaintSurfaceItem.h"

namespace Tessal {

void PaintSurface::Clear() const {
    ItemAs<PaintSurfaceItem>(*this).Clear();
}

int PaintSurface::StrokeCount() const {
    return ItemAs<PaintSurfaceItem>(*this).StrokeCount();
}

}  // namespace Tessal
