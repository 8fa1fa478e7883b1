#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Task.h"
#include "engine/scene/Component.h"

namespace Tessal {

/// Makes the template `<name>.qml`, from any folder under assets/ui, as the last child of `parent`. Throws an error
/// that names the template and the field when it is missing or malformed.
SceneObject Instantiate(std::string_view name, const SceneObject& parent);

namespace Detail {
std::string_view ComponentName(const std::type_info& type);
[[noreturn]] void ThrowMissingComponent(const SceneObject& made, std::string_view name, const std::type_info& type);
}  // namespace Detail

/// The same, giving the T in it.
template <class T>
Ref<T> Instantiate(std::string_view name, const SceneObject& parent) {
    const SceneObject made = Instantiate(name, parent);
    Ref<T> component = made.GetComponent<T>();
    if (!component) component = made.GetComponentInChildren<T>();
    if (!component) Detail::ThrowMissingComponent(made, name, typeid(T));
    return component;
}

/// Makes the template that is named after the class.
template <class T>
Ref<T> Instantiate(const SceneObject& parent) {
    return Instantiate<T>(Detail::ComponentName(typeid(T)), parent);
}

/// One scene is open at a time. Scenes are the templates in assets/ui/scenes.
namespace Scenes {

/// Replaces the open scene at the start of the next frame.
Task<> Load(std::string name);
/// Empty before the first load.
const std::string& ActiveName();
/// The parent of the open scene. It fills the screen, and what is made under it goes with the scene.
SceneObject Root();
/// What is made under this lasts through every change of scene, and draws above it.
SceneObject Persistent();

/// Among the active objects, the first whose `Scene.tag` is `tag`; empty when there is none.
SceneObject FindWithTag(std::string_view tag);
std::vector<SceneObject> FindAllWithTag(std::string_view tag);

/// The first enabled T anywhere.
template <class T>
Ref<T> FindComponent() {
    for (const Ref<T>& component : Root().Parent().GetComponentsInChildren<T>()) {
        if (component->IsEnabled()) return component;
    }
    return nullptr;
}

/// Compiles a template now, so that its first use costs no more than the others.
void Prepare(std::string_view templateName);

/// Lays everything out now, in place of later in the frame, so that sizes and positions can be read.
void ForceLayout();

}  // namespace Scenes
}  // namespace Tessal
