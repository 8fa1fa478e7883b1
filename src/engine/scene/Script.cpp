/*
 * Turns the Script elements of a template into components. Each Script queues itself in
 * classBegin, and AttachPending later looks its type up in the registry and constructs the
 * component. Meanwhile `inHand` points at the item and Script being worked on, which is how field
 * initialisers find their values. References to other components are only noted as links, and run
 * once the whole batch exists. The queue, the registry and `inHand` are shared without locks, so
 * all of this must stay on one thread.
 */
#include "engine/scene/Script.h"

#include <QJSValue>
#include <QQmlContext>
#include <QQmlListReference>
#include <QScopedValueRollback>
#include <map>
#include <typeindex>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectState.h"
#include "engine/scene/Scenes.h"

namespace Tessal {
namespace {

struct Registry {
    std::map<std::string, Component* (*)(), std::less<>> makers;
    std::map<std::type_index, std::string> names;
};

// Built on first use, so that components can register during static initialisation, in whatever
// order the files come.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

/// The component being constructed. Its fields bind themselves as they are initialised.
struct InHand {
    QQuickItem& item;
    // Null for a component that code adds.
    Script* script;
    // Owned by the caller of Construct, which runs them after construction.
    std::vector<std::function<void()>>& links;
};

// Null except while a component's maker runs.
const InHand* inHand = nullptr;
// A Script that is destroyed before its turn reads as null here, and is skipped.
std::vector<QPointer<Script>> pending;

std::string PlaceOf(const Script* script) {
    if (!script) return "An added component";
    return fmt::format("{} ({})", qmlContext(script)->baseUrl().fileName().toStdString(), script->type.toStdString());
}

std::string PlaceOfField(std::string_view field) {
    return inHand ? fmt::format("{}, field \"{}\"", PlaceOf(inHand->script), field) : std::string(field);
}

/// A property beyond those of `base`, which are no component's business. Invalid when there is none.
QVariant DeclaredProperty(const QObject* object, const QMetaObject& base, const std::string& name) {
    // Inherited properties have the lowest indices and a missing one gives -1, so one comparison
    // rules out both: an item's `width` does not count as declared.
    if (!object || object->metaObject()->indexOfProperty(name.c_str()) < base.propertyCount()) return {};
    const QVariant value = object->property(name.c_str());
    // Unwraps a script value, so that ToJson sees a plain list or map.
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

// The first match wins: the Script's own property, then an id in its template if `orId`, then a
// property of the item. An added component has only the last.
QVariant FindValue(const std::string& name, bool orId) {
    if (!inHand) throw std::logic_error(fmt::format("The field \"{}\" is not a component's member", name));
    if (QVariant value = DeclaredProperty(inHand->script, Script::staticMetaObject, name); value.isValid())
        return value;
    if (orId && inHand->script) {
        if (QObject* object = qmlContext(inHand->script)->objectForName(ToQt(name))) return QVariant::fromValue(object);
    }
    return DeclaredProperty(&inHand->item, QQuickItem::staticMetaObject, name);
}

QQuickItem* AsItem(const QVariant& value) {
    return qobject_cast<QQuickItem*>(value.value<QObject*>());
}

Json ToJson(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::UnknownType:
        // ReadSetting takes null as left out, so an explicit null in a template counts as no
        // value.
        case QMetaType::Nullptr: return nullptr;
        case QMetaType::Bool: return value.toBool();
        case QMetaType::Int:
        case QMetaType::Float:
        case QMetaType::Double: return value.toDouble();
        case QMetaType::QPointF: return {value.toPointF().x(), value.toPointF().y()};
        case QMetaType::QColor: {
            const auto color = value.value<QColor>();
            // Alpha goes last, unlike in Qt's own eight-digit form: opaque red is "#ff0000ff".
            return fmt::format("{}{:02x}", color.name().toStdString(), color.alpha());
        }
        case QMetaType::QVariantMap: {
            Json object = Json::object();
            const QVariantMap map = value.toMap();
            for (const auto& [key, member] : map.asKeyValueRange()) object[key.toStdString()] = ToJson(member);
            return object;
        }
        case QMetaType::QString: return value.toString().toStdString();
        default: break;
    }
    if (!value.canConvert<QVariantList>()) return value.toString().toStdString();
    Json list = Json::array();
    for (const QVariant& element : value.value<QVariantList>()) list.push_back(ToJson(element));
    return list;
}

Component* Construct(const InHand& work, Component* (*make)()) {
    // Puts the former value back even when the maker throws, or when a constructor adds another
    // component and so comes through here again.
    const QScopedValueRollback restore(inHand, &work);
    // The maker runs first, so a constructor that throws leaves the item's list as it was.
    Component* component = ObjectState::Of(work.item).components.emplace_back(make()).get();
    // The connection ends with the item. The component may go sooner, hence the test of `ref`.
    QObject::connect(&work.item, &QQuickItem::visibleChanged, &work.item, [ref = Ref(component)] {
        if (ref) Lifecycle::RefreshLater(*ref);
    });
    return component;
}

}  // namespace

void Script::classBegin() {
    // Read now: a default property alias may yet hand this object to an inner item.
    item = qobject_cast<QQuickItem*>(parent());
    // Only queued: QML calls this before it sets the properties, so `type` cannot be read yet.
    pending.emplace_back(this);
}

// A name that is already taken keeps its first maker, and the result is then false.
bool RegisterComponent(std::string_view type, const std::type_info& info, Component* (*make)()) {
    TheRegistry().names.emplace(info, type);
    return TheRegistry().makers.emplace(type, make).second;
}

std::string_view Detail::ComponentName(const std::type_info& type) {
    const auto found = TheRegistry().names.find(type);
    if (found == TheRegistry().names.end()) {
        throw std::logic_error(fmt::format("{} has no TESSAL_COMPONENT", type.name()));
    }
    // The view stays valid, since entries are never removed from the registry.
    return found->second;
}

std::vector<QPointer<QQuickItem>> Assembly::AttachPending() {
    std::vector<QPointer<QQuickItem>> items;
    std::vector<std::function<void()>> links;
    // Emptied before the loop, so that a constructor which makes another template queues into a
    // fresh list, and an exception leaves none of this batch behind.
    for (const QPointer<Script>& script : std::exchange(pending, {})) {
        if (!script) continue;
        const auto maker = TheRegistry().makers.find(script->type.toStdString());
        if (maker == TheRegistry().makers.end()) throw FormatError(PlaceOf(script) + ": there is no such component");
        if (!script->item) throw FormatError(PlaceOf(script) + ": a Script belongs inside an item");
        Construct({*script->item, script, links}, maker->second);
        // An item with two Scripts is listed twice.
        items.push_back(script->item);
    }
    // By now the whole batch exists, so components of a template can refer to each other in either
    // order.
    for (const auto& link : links) link();
    return items;
}

Component* Assembly::Attach(QQuickItem& item, Component* (*make)()) {
    std::vector<std::function<void()>> links;
    Component* component = Construct({item, nullptr, links}, make);
    for (const auto& link : links) link();
    return component;
}

SceneObject Assembly::ObjectInHand() {
    if (!inHand) throw std::logic_error("A component is made by a template or by AddComponent");
    return ObjectOf(&inHand->item);
}

SceneObject Assembly::FindObject(std::string_view name, Need need) {
    const QStringList steps = ToQt(name).split('.');
    // Only the first step may be an id. For "okButton.label" this finds okButton, and the loop
    // reads its `label`.
    QQuickItem* item = AsItem(FindValue(steps.front().toStdString(), true));
    // Once a step yields no item the rest stay null, so the one check below covers them all.
    for (const QString& step : steps.sliced(1)) item = item ? AsItem(item->property(step.toUtf8())) : nullptr;
    if (!item && need == Need::Required) Fail(name, "the template has no such item");
    return ObjectOf(item);
}

void Assembly::Fail(std::string_view field, std::string_view reason) {
    throw FormatError(fmt::format("{}: {}", PlaceOfField(field), reason));
}

void Detail::ReadSetting(Component*, std::string_view name, Need need,
                         const std::function<void(const JsonReader&)>& read) {
    // Ids are not searched, as they name objects and not values.
    const Json value = ToJson(FindValue(std::string(name), false));
    // When nothing is found `read` is not called, and an optional field stays as it was
    // initialised.
    if (!value.is_null()) return read(JsonReader(value, PlaceOfField(name), UnknownKeys::Refuse));
    if (need == Need::Required) Assembly::Fail(name, "the template has no such property");
}

std::vector<SceneObject> Detail::FindObjects(Component*, std::string_view name) {
    const QVariant value = FindValue(std::string(name), false);
    QVariantList elements = value.toList();
    // An array in a `var` has already come through toList(); a typed QML list needs this reference
    // to be read. A missing property passes both and gives an empty result.
    if (const QQmlListReference list(value); list.isValid()) {
        for (qsizetype i = 0; i < list.count(); ++i) elements.append(QVariant::fromValue(list.at(i)));
    }

    std::vector<SceneObject> objects;
    for (const QVariant& element : elements) {
        if (!AsItem(element)) Assembly::Fail(name, "the list holds something that is not an item");
        objects.push_back(ObjectOf(AsItem(element)));
    }
    return objects;
}

void Detail::LinkComponent(const SceneObject& object, std::string_view name, bool (*isWanted)(Component*),
                           std::function<void(Component*)> bind) {
    // An optional item that was left out gets no link, so `bind` is never called.
    if (!object) return;
    // The place is worked out now, because `inHand` no longer points at this component when the
    // link runs.
    inHand->links.emplace_back([=, place = PlaceOfField(name), bind = std::move(bind)] {
        for (const Ref<Component>& component : object.GetComponentsInChildren<Component>()) {
            if (isWanted(component.Get())) return bind(component.Get());
        }
        throw FormatError(place + ": the item has no component of the wanted type");
    });
}

}  // namespace Tessal
