#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/Archive.h"
#include "engine/scene/Component.h"

/// A component's fields take their items and values from its template, by name: first from a property of its Script,
/// then from an id in the Script's file, then from a property that its item declares.
namespace Tessal {

namespace Detail {

/// Calls `read` unless the template has no such property.
void ReadSetting(Component* owner, std::string_view name, Need need,
                 const std::function<void(const JsonReader&)>& read);
std::vector<SceneObject> FindObjects(Component* owner, std::string_view name);
/// Calls `bind` once all of the template's components exist, with the first wanted one in or below `object`.
void LinkComponent(const SceneObject& object, std::string_view name, bool (*isWanted)(Component*),
                   std::function<void(Component*)> bind);

}  // namespace Detail

/// A value authored in the template: a number, a text, an enumerator's name, a colour, a sound, a definition's name,
/// a list, or anything else that has a Codec.
///
///     Setting<float> fadeDuration{this, "fadeDuration", 0.25f};
template <class T>
class Setting {
public:
    /// The template must give it.
    Setting(Component* owner, std::string_view name) { Read(owner, name, Need::Required); }
    Setting(Component* owner, std::string_view name, T fallback) : value(std::move(fallback)) {
        Read(owner, name, Need::Optional);
    }

    Setting& operator=(T other) {
        value = std::move(other);
        return *this;
    }
    operator const T&() const { return value; }
    const T& operator*() const { return value; }
    auto operator->() const {
        if constexpr (std::is_pointer_v<T>) {
            return value;
        } else {
            return &value;
        }
    }

private:
    void Read(Component* owner, std::string_view name, Need need) {
        Detail::ReadSetting(owner, name, need, [this](const JsonReader& reader) { Codec<T>::Read(reader, value); });
    }

    T value{};
};

/// Another component of the template, on or below the item of that name. T need only be declared in the header, as long
/// as the source files that construct the owner (the one with TESSAL_COMPONENT, and those of derived classes) include
/// it.
///
///     Link<Avatar> avatar{this, "avatar"};
template <class T>
class Link : public Ref<T> {
public:
    Link(Component* owner, std::string_view name, Need need = Need::Required) {
        Detail::LinkComponent(SceneObject(owner, name, need), name, IsWanted,
                              [this](Component* found) { *this = dynamic_cast<T*>(found); });
    }
    using Ref<T>::operator=;

    static bool IsWanted(Component* component) { return dynamic_cast<T*>(component) != nullptr; }
};

/// The items of a list property, as widgets: `property var tabs: [first, second]`. Empty when the template has none.
template <class T>
class Widgets : public std::vector<T> {
public:
    Widgets(Component* owner, std::string_view name) {
        for (const SceneObject& object : Detail::FindObjects(owner, name)) this->emplace_back(object);
    }
};

/// The same for components.
template <class T>
class Links : public std::vector<Ref<T>> {
public:
    Links(Component* owner, std::string_view name) {
        for (const SceneObject& object : Detail::FindObjects(owner, name)) {
            Detail::LinkComponent(object, name, Link<T>::IsWanted,
                                  [this](Component* found) { this->emplace_back(dynamic_cast<T*>(found)); });
        }
    }
};

}  // namespace Tessal
