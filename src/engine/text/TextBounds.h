#pragma once

#include <QObject>

#include <QtQml/qqml.h>

namespace Tessal {

/// What a template says of the texts inside an item, as `Texts`. The text check reads it.
class TextBounds : public QObject {
    Q_OBJECT
    /// The texts in it must lie within it: a card, a panel, a badge.
    Q_PROPERTY(bool inside MEMBER inside)
    /// It means to cut off the texts in it, or a label means to run past its own box: a marquee, a strip that scrolls.
    Q_PROPERTY(bool clipped MEMBER clipped)
    QML_ATTACHED(TextBounds)

public:
    static TextBounds* qmlAttachedProperties(QObject* object) { return new TextBounds(object); }
    /// Only what a template has set.
    static const TextBounds* Find(const QObject& object);

    bool inside = false;
    bool clipped = false;

private:
    explicit TextBounds(QObject* owner) : QObject(owner) {}
};

}  // namespace Tessal
