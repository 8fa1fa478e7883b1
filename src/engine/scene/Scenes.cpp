/*
 * Passes the making of templates and the handling of scenes on to the Stage, and searches
 * ObjectState's tagged objects. It keeps no state of its own.
 */
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include "base/Json.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectState.h"
#include "engine/scene/QtInternals.h"
#include "engine/scene/Rest.h"
#include "engine/scene/Stage.h"

namespace Tessal {

SceneObject Instantiate(std::string_view name, const SceneObject& parent) {
    QQuickItem& item = Stage::Get().GetTemplates().Make(name, ItemOf(parent));
    // Taken before the refresh, and `item` is not used after it: should the item go meanwhile, the
    // caller gets a handle that reads as empty.
    const SceneObject made = ObjectOf(&item);
    Lifecycle::Refresh(item);
    Rest::MarkStale();
    return made;
}

void Detail::ThrowMissingComponent(const SceneObject& made, std::string_view name, const std::type_info& type) {
    // The object already hangs under its parent, so a failed call must remove it before throwing.
    made.Destroy();
    throw FormatError(fmt::format("{}.qml has no Script of the wanted type ({})", name, type.name()));
}

namespace Scenes {

Task<> Load(std::string name) {
    return Stage::Get().RequestScene(std::move(name));
}

const std::string& ActiveName() {
    return Stage::Get().SceneName();
}

void Prepare(std::string_view templateName) {
    Stage::Get().GetTemplates().Prepare(templateName);
}

SceneObject Root() {
    return ObjectOf(&Stage::Get().SceneLayer());
}

SceneObject Persistent() {
    return ObjectOf(&Stage::Get().PersistentLayer());
}

SceneObject FindWithTag(std::string_view tag) {
    const std::vector<SceneObject> all = FindAllWithTag(tag);
    return all.empty() ? SceneObject() : all.front();
}

std::vector<SceneObject> FindAllWithTag(std::string_view tag) {
    // Some look every frame: the tags are compared in UTF-8, as they are asked for.
    std::vector<SceneObject> found;
    for (ObjectState* state : ObjectState::Tagged()) {
        // Qt's isVisible() is also false below a hidden ancestor, so this leaves out objects that
        // are inactive only through a parent.
        if (state->TagText() == tag && state->item.isVisible()) found.emplace_back(state);
    }
    return found;
}

void ForceLayout() {
    QtInternals::Polish(Stage::Get());
}

}  // namespace Scenes
}  // namespace Tessal
