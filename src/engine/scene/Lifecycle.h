#pragma once

#include "engine/scene/Component.h"

class QQuickItem;

namespace Tessal {

/// Calls the components' hooks at the right moments. What a hook throws is logged, and the others still run.
class Lifecycle {
public:
    /// Creates, enables or disables the components in and below `item`, as its activity now demands.
    static void Refresh(QQuickItem& item);
    static void Refresh(Component& component);
    /// For activity that a template's binding changed: refreshes at the next first-frame stage.
    static void RefreshLater(Component& component);
    /// For a component that is freed while it is enabled.
    static void Forget(Component& component);

    static void RunStarts();
    static void RunUpdates() { ForEachStarted(&Component::OnUpdate); }
    static void RunLateUpdates() { ForEachStarted(&Component::OnLateUpdate); }
    static void AnnouncePause(bool paused);
    static void AnnounceFocus(bool focused);
    static void AnnounceQuit();

    static void Destroy(const SceneObject& object);
    static void FreeDestroyed();

private:
    static bool ShouldBeEnabled(const Component& component);
    static void MarkEnabled(Component& component);
    static void Disable(Component& component);
    static void Free(ObjectState& root);
    static void ForEachStarted(void (Component::*hook)());
};

}  // namespace Tessal
