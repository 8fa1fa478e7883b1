/*
 * Decides when components are enabled and calls their hooks, each guarded by Log. Refresh compares
 * what a component should be with what it is, and brings it there through OnCreate and OnEnable or
 * through Disable. RunStarts then gives OnStart to the newly enabled, and ForEachStarted runs a
 * hook on those that have had it. Destroy only marks, hides and disables; FreeDestroyed later
 * calls OnDestroy and deletes, so objects outlive the hook that destroys them.
 */
#include "engine/scene/Lifecycle.h"

#include "base/Log.h"
#include "engine/scene/ObjectState.h"
#include "engine/scene/Rest.h"
#include "engine/time/FrameTrace.h"

namespace Tessal {
namespace {

/// In the order they were enabled. Disabling leaves a hole until the next frame, so a walk is never disturbed.
std::vector<Component*> enabledComponents;
bool hasHoles = false;

// Refs, as an entry may be gone by the time its list is walked.
std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> stale;
std::vector<Ref<ObjectState>> doomed;

std::vector<Ref<Component>> ComponentsFrom(QQuickItem& item) {
    std::vector<Ref<Component>> components;
    ForEachState(item, [&](ObjectState& state) {
        if (state.inert) return;
        for (const auto& component : state.components) components.emplace_back(component.get());
    });
    return components;
}

template <class Visit>
void ForEachEnabled(Visit visit) {
    // The count is taken first, so components enabled during the walk wait for the next one. Going
    // by index stays valid when the vector grows.
    for (std::size_t i = 0, count = enabledComponents.size(); i < count; ++i) {
        if (Component* component = enabledComponents[i]) Log::Guarded([&] { visit(*component); });
    }
}

}  // namespace

bool Lifecycle::ShouldBeEnabled(const Component& component) {
    const ObjectState& state = component.self.State();
    return component.switchedOn && state.item.isVisible() && !state.inert;
}

void Lifecycle::MarkEnabled(Component& component) {
    if (std::exchange(component.enabled, true)) return;
    component.updateSlot = static_cast<int>(enabledComponents.size());
    enabledComponents.push_back(&component);
    // One that is switched off and on before its start is listed twice; `started` keeps OnStart to
    // one call.
    if (!component.started) unstarted.emplace_back(&component);
}

void Lifecycle::Forget(Component& component) {
    if (!std::exchange(component.enabled, false)) return;
    enabledComponents[component.updateSlot] = nullptr;
    hasHoles = true;
}

void Lifecycle::Disable(Component& component) {
    if (!component.enabled) return;
    // By the time OnDisable runs, the component counts as disabled, so a routine started there
    // does not run.
    Forget(component);
    component.subscriptions.clear();
    component.StopAllRoutines();
    // One marked enabled but switched off before its OnEnable hears no OnDisable either.
    if (std::exchange(component.toldEnabled, false)) Log::Guarded([&] { component.OnDisable(); });
}

void Lifecycle::Refresh(Component& component) {
    if (!ShouldBeEnabled(component)) return Disable(component);
    MarkEnabled(component);
    if (!std::exchange(component.created, true)) Log::Guarded([&] { component.OnCreate(); });
    // OnCreate may have disabled the component, so `enabled` is asked again.
    if (component.enabled && !std::exchange(component.toldEnabled, true)) Log::Guarded([&] { component.OnEnable(); });
}

void Lifecycle::Refresh(QQuickItem& item) {
    const std::vector<Ref<Component>> components = ComponentsFrom(item);
    // All count as enabled before any hook runs, so that a parent's OnCreate can set its children going.
    for (const Ref<Component>& component : components) {
        if (ShouldBeEnabled(*component)) MarkEnabled(*component);
    }
    for (const Ref<Component>& component : components) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::RefreshLater(Component& component) {
    stale.emplace_back(&component);
}

void Lifecycle::RunStarts() {
    for (const Ref<Component>& component : std::exchange(stale, {})) {
        if (component) Refresh(*component);
    }
    while (!unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            // The order of the tests matters: one that is disabled now keeps `started` false, and
            // is listed again when next enabled.
            if (!component || !component->enabled || std::exchange(component->started, true)) continue;
            Log::Guarded([&] { component->OnStart(); });
        }
    }
}

void Lifecycle::ForEachStarted(void (Component::*hook)()) {
    // Closing the holes moves components, so their slots are numbered anew: in [A, null, C], C
    // goes from slot 2 to 1. With a stale slot, Forget would clear another component's entry.
    if (std::exchange(hasHoles, false)) {
        std::erase(enabledComponents, nullptr);
        int slot = 0;
        for (Component* component : enabledComponents) component->updateSlot = slot++;
    }
    ForEachEnabled([&](Component& component) {
        // Under a cover it holds; as it counts its time by the frame's, it goes on from where it was.
        if (component.started && !Rest::HoldsOwner(component)) (component.*hook)();
    });
}

void Lifecycle::AnnouncePause(bool paused) {
    ForEachEnabled([&](Component& component) { component.OnPause(paused); });
}

void Lifecycle::AnnounceFocus(bool focused) {
    ForEachEnabled([&](Component& component) { component.OnFocus(focused); });
}

void Lifecycle::AnnounceQuit() {
    ForEachEnabled([](Component& component) { component.OnQuit(); });
}

void Lifecycle::Destroy(const SceneObject& object) {
    if (!object || object.State().destroyed) return;
    ObjectState& state = object.State();
    // The whole subtree is marked before any hook runs, so a Destroy of an inner object from
    // OnDisable does nothing.
    ForEachState(state.item, [](ObjectState& inner) { inner.destroyed = true; });
    doomed.emplace_back(&state);
    state.item.setVisible(false);
    Refresh(state.item);
}

void Lifecycle::FreeDestroyed() {
    // OnDestroy may destroy further objects; they land in the emptied list and are freed in the
    // next round.
    while (!doomed.empty()) {
        for (const Ref<ObjectState>& state : std::exchange(doomed, {})) {
            if (state) Free(*state);
        }
    }
}

void Lifecycle::Free(ObjectState& root) {
    const FrameTrace::Stopwatch tracing;
    // Copied now, because the note is written after the item is deleted.
    const QString name = FrameTrace::IsOn() ? root.item.objectName() : QString();
    const std::vector<Ref<Component>> components = ComponentsFrom(root.item);
    // All OnDestroy hooks run before any component is deleted, so they can still reach one
    // another.
    for (const Ref<Component>& component : components) {
        if (component && component->created) Log::Guarded([&] { component->OnDestroy(); });
    }
    Rest::Forget(root.item);
    // Components go while their items are whole, since their destructors may still use their widgets.
    ForEachState(root.item, [](ObjectState& state) { state.components.clear(); });
    ForEachState(root.item, [](ObjectState& state) { state.ExpireRefs(); });
    delete &root.item;
    Rest::MarkStale();
    if (FrameTrace::IsOn()) {
        FrameTrace::Note(QString("freed %1 %2 ms").arg(name).arg(tracing.Ms(), 0, 'f', 1).toStdString());
    }
}

}  // namespace Tessal
