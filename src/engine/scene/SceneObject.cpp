/*
 * Lets code place, size, order, activate and destroy Qt Quick items in its own terms: y up,
 * positions taken at the pivot, and lengths in the unit of `ObjectState::Unit`. A position is
 * never written to the item itself: it becomes an offset in the pose, on top of where the template
 * or the layout puts the item. Setters for world and screen positions map their point into the
 * parent's space and end in `SetLocalPosition`. Changes of activity, parent or components are
 * followed by a `Lifecycle` refresh. Apart from the few methods that test for it, the object must
 * not be empty.
 */
#include "engine/scene/SceneObject.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/Lists.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectState.h"
#include "engine/scene/QtInternals.h"
#include "engine/scene/Script.h"
#include "engine/scene/Stage.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldItem.h"

namespace Tessal {
namespace {

Vec2 ToVec2(QPointF point) {
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

/// Between y up and y down.
Vec2 Flipped(Vec2 vector) {
    return {vector.x, -vector.y};
}

/// From the parent's pivot to where the template or the layout puts the item's.
Vec2 LaidOutPosition(ObjectState& state) {
    const QQuickItem& item = state.item;
    // The item must have a parent. An item of 40 by 20 at (100, 50) has its central pivot at (120,
    // 60); in a parent of 200 by 200, whose pivot is (100, 100), that is (20, -40), or (20, 40)
    // with y up.
    const QPointF pivot = item.position() + item.transformOriginPoint() - item.parentItem()->transformOriginPoint();
    return Flipped(ToVec2(pivot)) / state.Unit();
}

/// Moves the object's pivot to a point of any item.
void MovePivotTo(const SceneObject& object, const QQuickItem& space, QPointF point) {
    const QQuickItem& parent = *ItemOf(object).parentItem();
    // `mapFromItem` undoes the transforms of the parent and its ancestors, so the point also lands
    // right when those are moved, scaled or turned.
    const QPointF local = parent.mapFromItem(&space, point) - parent.transformOriginPoint();
    object.SetLocalPosition(Flipped(ToVec2(local)) / object.State().Unit());
}

QPointF PivotIn(const QQuickItem& space, const QQuickItem& item) {
    // The item's own scale and rotation leave this point in place, so only its layout position and
    // its offset show in the result.
    return item.mapToItem(&space, item.transformOriginPoint());
}

template <class Resize>
void ResizeAboutPivot(const SceneObject& object, Resize resize) {
    // Read before resizing, because the pivot moves with the size: widening an item from 40 to 60
    // shifts its central pivot from 20 to 30. A position that code gave is then restored with an
    // offset smaller by 10; otherwise the offset stays as it is.
    const Vec2 position = object.LocalPosition();
    resize(ItemOf(object), object.State().Unit());
    if (object.State().positioned) object.SetLocalPosition(position);
}

/// False when the item's template does not know Qt's layouts.
bool SetLayoutHint(QQuickItem& item, const char* hint, float value) {
    // An attached property such as `Layout.preferredWidth` is resolved through the imports of the
    // item's QML context, hence the context argument.
    return QQmlProperty(&item, hint, qmlContext(&item)).write(value);
}

/// Qt looks a property up by a C string: a short name is copied onto the stack, in place of the heap, as properties are
/// read and written every frame.
int IndexOfProperty(const QMetaObject& type, std::string_view name) {
    std::array<char, 64> buffer{};
    // Names of up to 63 characters fit, as the zeros that fill the buffer must leave at least one
    // to end the string.
    if (name.size() >= buffer.size()) return type.indexOfProperty(std::string(name).c_str());
    std::ranges::copy(name, buffer.begin());
    return type.indexOfProperty(buffer.data());
}

QMetaProperty PropertyOf(const SceneObject& object, std::string_view name) {
    const QMetaObject& type = *ItemOf(object).metaObject();
    const int index = IndexOfProperty(type, name);
    if (index < 0) throw std::logic_error(fmt::format("{} has no property \"{}\"", object.Name(), name));
    return type.property(index);
}

void Write(const SceneObject& object, std::string_view name, const QVariant& value) {
    // `write` reports false for a value that cannot be converted and for a property that is
    // read-only.
    if (!PropertyOf(object, name).write(&ItemOf(object), value)) {
        throw std::logic_error(fmt::format("The property \"{}\" of {} does not take that value", name, object.Name()));
    }
}

// The object is taken by value, since the coroutine outlives the call that started it.
Routine DestroyAfter(SceneObject object, float delay) {
    co_await Seconds(delay);
    object.Destroy();
}

}  // namespace

SceneObject::SceneObject(Component*, std::string_view name, Need need)
    : SceneObject(Assembly::FindObject(name, need)) {}

void SceneObject::RequireKind(const char* property, std::string_view kind) const {
    // Judges by a property that the kind has, not by its class. An empty object passes.
    if (state && state->item.metaObject()->indexOfProperty(property) < 0) {
        Assembly::Fail(Name(), fmt::format("the item is not a {}", kind));
    }
}

std::string SceneObject::Name() const {
    const QQuickItem& item = state->item;
    QString name = item.objectName();
    if (const QQmlContext* context = qmlContext(&item); name.isEmpty() && context) name = context->nameForObject(&item);
    // The last resort, after the object name and the QML id: `Button_QMLTYPE_12` gives `Button`,
    // and `Tessal::WorldItem` gives `WorldItem`.
    if (name.isEmpty()) name = QString(item.metaObject()->className()).section('_', 0, 0).section(':', -1);
    return name.toStdString();
}

bool SceneObject::IsActive() const {
    return QtInternals::IsExplicitlyVisible(state->item);
}

bool SceneObject::IsActiveInHierarchy() const {
    return state->item.isVisible();
}

void SceneObject::SetActive(bool active) const {
    // Compares the item's own flag, so an object under an inactive parent can still be switched. A
    // destroyed one can no longer be.
    if (state->destroyed || active == IsActive()) return;
    state->item.setVisible(active);
    Lifecycle::Refresh(state->item);
}

void SceneObject::Destroy(float delay) const {
    // An empty object has to leave here, as `AsTarget` below reads its state.
    if (!state || delay <= 0) return Lifecycle::Destroy(*this);
    RoutineHandle::Start(DestroyAfter(*this, delay), AsTarget());
}

void SceneObject::DestroyChildren() const {
    // `Children` returns a list of its own, so the loop does not depend on the item's children
    // staying as they are.
    for (const SceneObject& child : Children()) child.Destroy();
}

SceneObject SceneObject::Parent() const {
    return ObjectOf(state->item.parentItem());
}

std::vector<SceneObject> SceneObject::Children() const {
    std::vector<SceneObject> children;
    const QList<QQuickItem*> items = state->item.childItems();
    children.reserve(items.size());
    for (QQuickItem* child : items) {
        // A destroyed child remains a child item until it is freed, so it is left out here, and
        // with it from counts and sibling indices. Asking through `Of` gives each child a state.
        if (!ObjectState::Of(*child).destroyed) children.push_back(ObjectOf(child));
    }
    return children;
}

int SceneObject::ChildCount() const {
    return Count(Children());
}

SceneObject SceneObject::AddChild() const {
    // The constructor's argument becomes both the visual parent and the QObject parent, which
    // frees the new item along with itself.
    return ObjectOf(new QQuickItem(&state->item));
}

void SceneObject::SetParent(const SceneObject& parent) const {
    // Must be read before the move, after which the same offset would mean another place.
    const Vec2 place = ScreenPosition();
    state->item.setParentItem(&ItemOf(parent));
    // `setParentItem` only changes where the item is drawn; this hands over its ownership, so that
    // it is freed with the new parent.
    state->item.setParent(&ItemOf(parent));
    // Has to precede the placing below, which converts with the unit that holds under the new
    // parent.
    ObjectState::ForgetUnits();
    // A row or a column decides where its children go.
    const bool laidOut = ItemOf(parent).inherits("QQuickBasePositioner") || ItemOf(parent).inherits("QQuickLayout");
    laidOut ? SetOffset({}) : SetScreenPosition(place);
    Lifecycle::Refresh(state->item);
}

int SceneObject::SiblingIndex() const {
    return IndexOf(Parent().Children(), *this);
}

void SceneObject::SetSiblingIndex(int index) const {
    std::vector<SceneObject> others = Parent().Children();
    // The index counts among the others: moving A to 1 in A, B, C leaves B, C and puts A before C,
    // giving B, A, C. An index past the end goes last, a negative one first.
    RemoveFirst(others, *this);
    if (others.empty()) return;
    if (index >= Count(others)) return state->item.stackAfter(&ItemOf(others.back()));
    state->item.stackBefore(&ItemOf(others[std::max(index, 0)]));
}

void SceneObject::SetAsLastSibling() const {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

int SceneObject::DrawOrder() const {
    return RoundToInt(state->item.z());
}

void SceneObject::SetDrawOrder(int order) const {
    // Qt paints siblings by z first, and by their sibling order only where z is equal.
    state->item.setZ(order);
}

std::vector<Component*> SceneObject::Components(Search search) const {
    std::vector<Component*> found;
    const auto collect = [&](const ObjectState& from) {
        // What is on its way out is no longer found from above.
        if (search == Search::HereAndBelow && from.destroyed && !state->destroyed) return;
        for (const auto& component : from.components) found.push_back(component.get());
    };
    if (search == Search::HereAndBelow) {
        ForEachState(state->item, collect);
        return found;
    }
    // `Here` ends after the item itself; the remaining kind of search climbs on to the root,
    // nearest components first. `Find` keeps a search from making states.
    for (QQuickItem* item = &state->item; item; item = search == Search::Here ? nullptr : item->parentItem()) {
        if (const ObjectState* above = ObjectState::Find(*item)) collect(*above);
    }
    return found;
}

Component* SceneObject::Attach(Component* (*make)()) const {
    Component* component = Assembly::Attach(state->item, make);
    Lifecycle::Refresh(*component);
    return component;
}

Vec2 SceneObject::LocalPosition() const {
    return LaidOutPosition(*state) + Offset();
}

void SceneObject::SetLocalPosition(Vec2 position) const {
    // The inverse of `LocalPosition`: the pose takes just the difference from the laid-out place,
    // so anchors and layouts keep working on the item.
    SetOffset(position - LaidOutPosition(*state));
    // Must come after `SetOffset`, which clears the flag.
    state->positioned = true;
}

Vec2 SceneObject::Offset() const {
    return Flipped(state->Placed().offset) / state->Unit();
}

void SceneObject::SetOffset(Vec2 offset) const {
    state->positioned = false;
    // The pose holds the item's units with y down: where the unit is 1, an offset of (3, 5) is
    // kept as (3, -5).
    state->ChangePose([&](Pose& pose) { pose.placed.offset = Flipped(offset) * state->Unit(); });
}

Vec2 SceneObject::Position() const {
    const WorldItem* world = WorldItem::Around(state->item);
    if (!world) return ScreenPosition();
    // Straight from the numbers where that is possible, so that a position reads back as it was set.
    if (state->item.parentItem() == world) return LocalPosition();
    return Flipped(ToVec2(PivotIn(*world, state->item))) / PixelsPerUnit;
}

void SceneObject::SetPosition(Vec2 position) const {
    const WorldItem* world = WorldItem::Around(state->item);
    if (!world) return SetScreenPosition(position);
    if (state->item.parentItem() == world) return SetLocalPosition(position);
    MovePivotTo(*this, *world, QPointF(position.x, -position.y) * PixelsPerUnit);
}

Vec2 SceneObject::ScreenPosition() const {
    return Stage::Get().ToScreen(PivotIn(Stage::Get().Root(), state->item));
}

void SceneObject::SetScreenPosition(Vec2 position) const {
    MovePivotTo(*this, Stage::Get().Root(), Stage::Get().FromScreen(position));
}

Rect SceneObject::ScreenRect() const {
    const Stage& stage = Stage::Get();
    // Mapping yields the upright rectangle around the item, so a square of 100 turned by 45
    // degrees measures about 141 each way.
    const QRectF rect = state->item.mapRectToItem(&stage.Root(), {{}, state->item.size()});
    return {stage.ToScreen(rect.bottomLeft()), stage.ToScreen(rect.topRight())};
}

Vec2 SceneObject::Scale() const {
    return state->Placed().scale;
}

void SceneObject::SetScale(Vec2 scale) const {
    state->ChangePose([&](Pose& pose) { pose.placed.scale = scale; });
}

float SceneObject::Rotation() const {
    return state->Placed().rotation;
}

void SceneObject::SetRotation(float degrees) const {
    state->ChangePose([&](Pose& pose) { pose.placed.rotation = degrees; });
}

Vec2 SceneObject::Size() const {
    return ToVec2({state->item.width(), state->item.height()}) / state->Unit();
}

void SceneObject::SetSize(Vec2 size) const {
    ResizeAboutPivot(*this, [&](QQuickItem& item, float unit) { item.setSize(QSizeF(size.x, size.y) * unit); });
}

void SceneObject::SetWidth(float width) const {
    ResizeAboutPivot(*this, [&](QQuickItem& item, float unit) { item.setWidth(width * unit); });
}

void SceneObject::SetHeight(float height) const {
    ResizeAboutPivot(*this, [&](QQuickItem& item, float unit) { item.setHeight(height * unit); });
}

void SceneObject::SetPreferredWidth(float width) const {
    // Without layouts in the template's imports the hint cannot be written, and the implicit width
    // serves in its place. It takes effect where no explicit width is set.
    if (!SetLayoutHint(state->item, "Layout.preferredWidth", width)) state->item.setImplicitWidth(width);
}

void SceneObject::SetPreferredHeight(float height) const {
    if (!SetLayoutHint(state->item, "Layout.preferredHeight", height)) state->item.setImplicitHeight(height);
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) const {
    QQuickItem* item = &state->item;
    QQuickItem* parent = item->parentItem();
    const auto place = [=] {
        // The fractions count from the bottom, so the top edge comes from `max.y`: in a parent of
        // 200 by 100, min (0, 0.5) and max (1, 1) give position (0, 0) and size 200 by 50, the
        // upper half.
        item->setPosition({parent->width() * min.x, parent->height() * (1 - max.y)});
        item->setSize({parent->width() * (max.x - min.x), parent->height() * (max.y - min.y)});
    };
    // The connections live as long as this object, so replacing it also ends those of an earlier
    // call.
    state->anchoring = std::make_unique<QObject>();
    QObject::connect(parent, &QQuickItem::widthChanged, state->anchoring.get(), place);
    QObject::connect(parent, &QQuickItem::heightChanged, state->anchoring.get(), place);
    // The signals tell only of later changes, so the first placing is done by hand.
    place();
}

float SceneObject::Alpha() const {
    return static_cast<float>(state->item.opacity());
}

void SceneObject::SetAlpha(float alpha) const {
    state->item.setOpacity(alpha);
}

void SceneObject::Set(std::string_view property, bool value) const {
    Write(*this, property, value);
}

void SceneObject::Set(std::string_view property, int value) const {
    Write(*this, property, value);
}

void SceneObject::Set(std::string_view property, float value) const {
    Write(*this, property, double{value});
}

void SceneObject::Set(std::string_view property, Color value) const {
    Write(*this, property, ToQt(value));
}

void SceneObject::Set(std::string_view property, std::string_view value) const {
    Write(*this, property, ToQt(value));
}

float SceneObject::Number(std::string_view property) const {
    // A missing property throws, while a value that does not convert to a number reads as 0.
    return PropertyOf(*this, property).read(&state->item).toFloat();
}

bool SceneObject::Has(std::string_view property) const {
    // Answers without throwing, so it can be asked before `Set` or `Number`.
    return IndexOfProperty(*state->item.metaObject(), property) >= 0;
}

Owner SceneObject::AsTarget() const {
    return &*state;
}

}  // namespace Tessal
