#pragma once

// What the engine's own Qt items build on. Nothing outside the engine includes this.

#include <QColor>
#include <QQuickItem>
#include <QString>

#include "engine/scene/SceneObject.h"

namespace Tessal {

/// Throws when `object` is empty.
QQuickItem& ItemOf(const SceneObject& object);
SceneObject ObjectOf(QQuickItem* item);

/// For a widget's handle, whose constructor has checked the kind.
template <class Item>
Item& ItemAs(const SceneObject& object) {
    return dynamic_cast<Item&>(ItemOf(object));
}

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QColor ToQt(Color color) {
    return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
}
inline Color FromQt(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

/// The light of the World that `item` is in; white elsewhere. When it changes, the World calls update() on the items in
/// it that have contents.
Color AmbientLightAt(const QQuickItem& item);

/// Base of an item that moves by itself. While it is ticking, Tick runs once a frame, after the components' updates.
class Ticker : public Tracked {
public:
    /// For the frame loop.
    static void TickAll();

protected:
    ~Ticker() = default;

    void SetTicking(bool on);
    virtual void Tick() = 0;

private:
    bool ticking = false;
    bool listed = false;
};

/// Makes a class known to templates under `name`, after `import Tessal`.
template <class Item>
void RegisterItem(const char* name) {
    qmlRegisterType<Item>("Tessal", 1, 0, name);
}

/// Picture, Label, Skeleton and PaintSurface.
void RegisterDrawnItems();

}  // namespace Tessal
