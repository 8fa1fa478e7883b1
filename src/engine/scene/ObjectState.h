#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace Tessal {

/// What code has added to an item's placement. It is a transform of its own, so anchors and layouts stay in force.
class Pose : public QQuickTransform {
public:
    /// In the item's units, with y down.
    struct Values {
        Vec2 offset;
        Vec2 scale;
        float rotation = 0;
    };

    explicit Pose(QQuickItem& item);
    void applyTo(QMatrix4x4* matrix) const override;
    using QQuickTransform::update;

    Values placed{.scale = {1, 1}};
    /// The sum of the punches and shakes under way.
    Values jolt;

private:
    QQuickItem& item;
};

/// What the engine keeps about an item, from the first time that code or a template has a use for it until the item
/// goes. Templates see it as `Scene`.
class ObjectState : public QObject, public Tracked {
    Q_OBJECT
    Q_PROPERTY(QString tag READ Tag WRITE SetTag)
    Q_PROPERTY(bool interactable MEMBER interactable)
    Q_PROPERTY(bool blocksInput MEMBER blocksInput)
    Q_PROPERTY(bool covers READ Covers WRITE SetCovers)
    QML_ATTACHED(ObjectState)

public:
    static ObjectState& Of(QQuickItem& item);
    static ObjectState* Find(const QQuickItem& item);
    static ObjectState* qmlAttachedProperties(QObject* object);
    /// In the order they were tagged.
    static const std::vector<ObjectState*>& Tagged();
    /// Those whose item says that, shown whole, it hides everything drawn before it.
    static const std::vector<ObjectState*>& Covering();
    ~ObjectState() override;

    QString Tag() const { return tag; }
    /// The same in UTF-8, for looking tags up each frame without converting them.
    const std::string& TagText() const { return tagText; }
    void SetTag(const QString& value);
    bool Covers() const { return covers; }
    void SetCovers(bool value);

    const Pose::Values& Placed() const;
    /// Changes the pose through `change`, and lets those know who follow the item.
    template <class Change>
    void ChangePose(Change change) {
        if (!pose) pose = new Pose(item);
        change(*pose);
        pose->update();
        Q_EMIT moved();
    }

    /// How many of the parent's units make one of the units that code uses for this item.
    float Unit();
    /// To be called when any item gets another parent.
    static void ForgetUnits();

    using Tracked::ExpireRefs;

    QQuickItem& item;
    std::vector<std::unique_ptr<Component>> components;
    /// What keeps it on the part of its parent given to SetAnchors.
    std::unique_ptr<QObject> anchoring;
    bool interactable = true;
    bool blocksInput = true;
    /// Code gave it a position, which resizing then keeps.
    bool positioned = false;
    bool destroyed = false;
    /// Its components' hooks never run.
    bool inert = false;

Q_SIGNALS:
    void moved();

private:
    explicit ObjectState(QQuickItem& item);

    Pose* pose = nullptr;
    QString tag;
    std::string tagText;
    bool covers = false;
    float unit = 1;
    int unitVersion = -1;
};

/// Calls `visit` with the state of `item` and of each item below it that has one, parents first.
template <class Visit>
void ForEachState(QQuickItem& item, const Visit& visit) {
    if (ObjectState* state = ObjectState::Find(item)) visit(*state);
    // Held const, the list shares the item's own: a loop over a changeable copy would copy it first.
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) ForEachState(*child, visit);
}

}  // namespace Tessal
