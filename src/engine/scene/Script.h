#pragma once

#include <QPointer>
#include <QQmlParserStatus>

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace Tessal {

/// A template's request for a component on the item in which it is written.
class Script : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString type MEMBER type)

public:
    using QObject::QObject;

    void classBegin() override;
    void componentComplete() override {}

    QString type;
    QPointer<QQuickItem> item;
};

/// Turns Scripts into components and binds their fields. No hook runs here.
namespace Assembly {

/// Takes up every Script made since the last call, and gives their items. Throws at the first fault.
std::vector<QPointer<QQuickItem>> AttachPending();
Component* Attach(QQuickItem& item, Component* (*make)());

/// The object whose component is being constructed.
SceneObject ObjectInHand();
/// What that component's field of this name stands for. Throws when it is required and not there.
SceneObject FindObject(std::string_view name, Need need);
/// Throws, naming the template, when a component is being constructed.
[[noreturn]] void Fail(std::string_view field, std::string_view reason);

}  // namespace Assembly
}  // namespace Tessal
