#pragma once

#include <QPointer>

#include "engine/scene/Items.h"

namespace Tessal {

class CameraItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(float orthographicSize MEMBER orthographicSize NOTIFY orthographicSizeChanged)

public:
    using QQuickItem::QQuickItem;

    float orthographicSize = 9.6f;

Q_SIGNALS:
    void orthographicSizeChanged();
};

/// Interface inside a World.
class CanvasItem : public QQuickItem {
    Q_OBJECT

public:
    using QQuickItem::QQuickItem;
};

/// An item of no size that moves and scales itself so that its camera's view fills its parent's height.
class WorldItem : public QQuickItem {
    Q_OBJECT

public:
    explicit WorldItem(QQuickItem* parent = nullptr);
    ~WorldItem() override;

    /// Null outside every World.
    static WorldItem* Around(const QQuickItem& item);
    static WorldItem* Main();
    static bool MeasuresInWorldUnits(const QQuickItem& item);

    QPointer<CameraItem> camera;
    Color ambientLight;

private:
    void componentComplete() override;
    void FollowCamera();
};

}  // namespace Tessal
