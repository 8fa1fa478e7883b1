/*
 * Draws a figure as scene graph nodes, one placement node with a quad under it for each slot that
 * shows a part. Show samples the pose, places the bones, then updates the nodes in slot order.
 * Pictures are redrawn only when a part's look changes, while motion and fading touch just
 * matrices and opacity.
 */
#include "engine/world/FigureNode.h"

#include <QPainter>

#include "engine/assets/SvgFile.h"
#include "engine/scene/Items.h"

namespace Tessal {
namespace {

/// In the sheet's units. Qt's bounds of a group may miss the tip of a stroke.
constexpr qreal Margin = 3;

}  // namespace

std::vector<Quad> FigureNode::QuadsOf(const PartLook& look) {
    const auto sheet = SvgFile::OpenOrReport(look.part->sheet);
    const QString id = QString::fromStdString(look.part->id);
    const QRectF bounds = sheet ? sheet->GroupBounds(id) : QRectF();
    if (bounds.isEmpty()) return {};

    const QTransform toPixels = QTransform::fromScale(look.density, look.density);
    // Rounded outwards to whole pixels: x from 10.2 to 20 at density 2 widens to 7.2 to 23, and
    // covers pixels 14 to 46.
    const QRect area = toPixels.mapRect(bounds.adjusted(-Margin, -Margin, Margin, Margin)).toAlignedRect();
    const QString key = sheet->Path() + '#' + id + '@' + QString::number(look.density);
    const RasterPtr raster = Rasters::Cached(key, look.tint, [&] {
        QImage image = Rasters::Blank(area.size());
        QPainter painter(&image);
        // Scales first, then shifts the area's corner to the image's origin.
        painter.setTransform(toPixels * QTransform::fromTranslate(-area.x(), -area.y()));
        sheet->PaintGroup(painter, id);
        painter.end();
        return image;
    });
    const QRectF all = raster->Pixels().rect();
    return {{raster, toPixels.inverted().mapRect(all.translated(area.topLeft())), all}};
}

void FigureNode::PlaceBones(const RigData& rig) {
    boneTransforms.resize(rig.bones.size());
    // `boneOrder` must list a parent before its children, as each bone starts from its parent's
    // finished transform.
    for (const int index : rig.boneOrder) {
        const RigData::Bone& bone = rig.bones[index];
        const RigPose::Bone& posed = pose.bones[index];
        boneTransforms[index] = bone.parent == RigData::None ? QTransform() : boneTransforms[bone.parent];
        // Qt applies the last call to a point first: the pivot goes to the origin, then come
        // scale, rotation, and the way back with the move added.
        boneTransforms[index]
            .translate(bone.pivot.x + posed.move.x, bone.pivot.y + posed.move.y)
            .rotate(posed.rotation)
            .scale(posed.scale.x, posed.scale.y)
            .translate(-bone.pivot.x, -bone.pivot.y);
    }
}

// `index` may be at most the number of nodes. The reference holds only until the next node is
// added.
FigureNode::PartNode& FigureNode::PartNodeAt(std::size_t index) {
    if (index == partNodes.size()) {
        const PartNode& added = partNodes.emplace_back(new QSGTransformNode, new QuadNode);
        added.placement->appendChildNode(added.quad);
        appendChildNode(added.placement);
    }
    return partNodes[index];
}

void FigureNode::Show(QQuickWindow& window, const Figure& figure, qreal density, Color tint) {
    const RigData& rig = figure.GetRig().Data();
    figure.animator.Sample(rig, pose);
    PlaceBones(rig);

    std::size_t count = 0;
    for (std::size_t i = 0; i < rig.slots.size(); ++i) {
        const Figure::Slot& slot = figure.Slots()[i];
        if (!slot.part) continue;
        // Empty slots take no node, so a slot's index and its node's may differ.
        PartNode& node = PartNodeAt(count++);
        const Color color = slot.color * tint;
        // The look leaves alpha out, so a fade needs no new picture.
        const PartLook look{slot.part, density, ToQt(color).rgb()};
        if (std::exchange(node.look, look) != look) node.quad->Show(window, QuadsOf(look));
        node.quad->setOpacity(color.a * pose.slotAlphas[i]);
        const QMatrix4x4 placement(boneTransforms[rig.slots[i].bone]);
        if (placement != node.placement->matrix()) node.placement->setMatrix(placement);
    }
    // Deleting a placement takes its quad along and detaches it from this node.
    for (; partNodes.size() > count; partNodes.pop_back()) delete partNodes.back().placement;
}

}  // namespace Tessal
