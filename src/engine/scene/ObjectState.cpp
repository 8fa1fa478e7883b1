/*
 * Files a state under its item's address and makes it the item's QObject child, so that it goes
 * when the item goes. `Of` makes a missing state, while `Find` only looks. Tags and covers also
 * enter states in file-wide lists, which the setters and the destructor keep in step. The pose
 * stays unmade until code first changes it, and `ForgetUnits` outdates the unit of every state by
 * moving one shared counter.
 */
#include "engine/scene/ObjectState.h"

#include <QMatrix4x4>

#include "base/Lists.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldItem.h"

namespace Tessal {
namespace {

QHash<const QQuickItem*, ObjectState*> states;
std::vector<ObjectState*> tagged;
std::vector<ObjectState*> covering;
int hierarchyVersion = 0;

}  // namespace

Pose::Pose(QQuickItem& item) : QQuickTransform(&item), item(item) {
    appendToItem(&item);
    // The pivot moves with the size.
    connect(&item, &QQuickItem::widthChanged, this, &Pose::update);
    connect(&item, &QQuickItem::heightChanged, this, &Pose::update);
}

void Pose::applyTo(QMatrix4x4* matrix) const {
    const Vec2 offset = placed.offset + jolt.offset;
    const Vec2 scale = placed.scale + jolt.scale;
    const QVector3D pivot(item.transformOriginPoint());
    // The matrix applies the last call first: a point is measured from the pivot, scaled, turned
    // and then moved, so the offset itself is neither scaled nor turned. With y down, the minus
    // below makes a rotation of 90 a quarter turn counterclockwise.
    matrix->translate(pivot + QVector3D(offset.x, offset.y, 0));
    matrix->rotate(-(placed.rotation + jolt.rotation), 0, 0, 1);
    matrix->scale(scale.x, scale.y);
    matrix->translate(-pivot);
}

ObjectState::ObjectState(QQuickItem& item) : QObject(&item), item(item) {
    states.insert(&item, this);
}

// When the item's deletion leads here, its QQuickItem part is already gone: use its address and
// nothing else of it.
ObjectState::~ObjectState() {
    ExpireRefs();
    states.remove(&item);
    if (!tag.isEmpty()) RemoveFirst(tagged, this);
    if (covers) RemoveFirst(covering, this);
}

ObjectState& ObjectState::Of(QQuickItem& item) {
    ObjectState* state = Find(item);
    return state ? *state : *new ObjectState(item);
}

ObjectState* ObjectState::Find(const QQuickItem& item) {
    return states.value(&item);
}

ObjectState* ObjectState::qmlAttachedProperties(QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? &Of(*item) : nullptr;
}

const std::vector<ObjectState*>& ObjectState::Tagged() {
    return tagged;
}

void ObjectState::SetTag(const QString& value) {
    tag = value;
    tagText = value.toStdString();
    // Taken out first, so that a new tag moves the state to the end and does not enter it twice.
    RemoveFirst(tagged, this);
    if (!tag.isEmpty()) tagged.push_back(this);
}

const std::vector<ObjectState*>& ObjectState::Covering() {
    return covering;
}

void ObjectState::SetCovers(bool value) {
    if (std::exchange(covers, value) == value) return;
    if (value) {
        covering.push_back(this);
    } else {
        RemoveFirst(covering, this);
    }
}

const Pose::Values& ObjectState::Placed() const {
    static constexpr Pose::Values Rest{.scale = {1, 1}};
    return pose ? pose->placed : Rest;
}

float ObjectState::Unit() {
    // `unitVersion` starts at -1 and the counter at 0, so the first call always measures.
    if (std::exchange(unitVersion, hierarchyVersion) != hierarchyVersion) {
        unit = WorldItem::MeasuresInWorldUnits(item) ? PixelsPerUnit : 1;
    }
    return unit;
}

void ObjectState::ForgetUnits() {
    ++hierarchyVersion;
}

QQuickItem& ItemOf(const SceneObject& object) {
    return object.State().item;
}

SceneObject ObjectOf(QQuickItem* item) {
    return item ? SceneObject(&ObjectState::Of(*item)) : SceneObject();
}

}  // namespace Tessal
