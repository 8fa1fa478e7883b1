#pragma once

#include <QColor>

#include "engine/draw/DrawnItem.h"
#include "engine/scene/Items.h"
#include "engine/world/Figure.h"

namespace Tessal {

/// `Skeleton` in a template. The `animation` that a template gives it loops.
class SkeletonItem : public DrawnItem, public Ticker {
    Q_OBJECT
    Q_PROPERTY(QString rig MEMBER rig NOTIFY rigChanged)
    Q_PROPERTY(QString skin MEMBER skin NOTIFY skinChanged)
    Q_PROPERTY(QString animation MEMBER animation NOTIFY animationChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)

public:
    explicit SkeletonItem(QQuickItem* parent = nullptr);

    Figure& GetFigure();
    /// The same, for a change that shows.
    Figure& ChangeFigure();
    void SetRig(const Rig& newRig);
    void SetSkin(std::string_view name);
    void Play(std::string_view name, bool loop, Callback onComplete);
    const QString& CurrentAnimation() const { return animation; }
    void RunsUnderCover() { underCover = true; }

Q_SIGNALS:
    void rigChanged();
    void skinChanged();
    void animationChanged();
    void colorChanged();

private:
    struct Changes {
        bool rig = false;
        bool skin = false;
        bool animation = false;
    };

    void componentComplete() override;
    void updatePolish() override { ApplyProperties(); }
    QRectF DrawnArea() override;
    QSGNode* Draw(QSGNode* node) override;
    void Tick() override;

    /// Bindings change the properties in any order, so they take effect together, once they are needed.
    void ApplyProperties();

    QString rig;
    QString skin;
    QString animation;
    QColor color = Qt::white;

    Changes changed;
    Figure figure;
    Callback completion;
    bool underCover = false;
};

}  // namespace Tessal
