#pragma once

#include <QSGNode>
#include <QTransform>
#include <vector>

#include "engine/draw/QuadNode.h"
#include "engine/world/Figure.h"

namespace Tessal {

/// Shows a figure's parts, each as a quad that moves with its bone.
/// It is a transform node because the software renderer forgets the placement of what changes below a plain one.
class FigureNode : public QSGTransformNode {
public:
    /// `density` is pixels to a unit of the sheets, and `tint` multiplies every part.
    void Show(QQuickWindow& window, const Figure& figure, qreal density, Color tint);

private:
    struct PartLook {
        bool operator==(const PartLook&) const = default;

        const RigData::Part* part = nullptr;
        qreal density = 0;
        QRgb tint = 0;
    };

    struct PartNode {
        QSGTransformNode* placement = nullptr;
        QuadNode* quad = nullptr;
        PartLook look;
    };

    static std::vector<Quad> QuadsOf(const PartLook& look);
    void PlaceBones(const RigData& rig);
    PartNode& PartNodeAt(std::size_t index);

    std::vector<PartNode> partNodes;
    RigPose pose;
    std::vector<QTransform> boneTransforms;
};

}  // namespace Tessal
