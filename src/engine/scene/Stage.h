#pragma once

#include <QQuickWindow>

#include "base/Task.h"
#include "engine/Engine.h"
#include "engine/scene/Items.h"
#include "engine/scene/Templates.h"

namespace Tessal {

/// The window and the tree of items in it. It scales the tree from design units to pixels, and hands the mouse and the
/// first finger to Pointer.
class Stage : public QQuickWindow {
public:
    explicit Stage(EngineOptions options);
    ~Stage() override;

    /// Throws when there is no Engine.
    static Stage& Get();

    const EngineOptions& Options() const { return options; }
    Templates& GetTemplates() { return templates; }

    /// Covers the screen, in design units with y down.
    QQuickItem& Root() const { return *root; }
    QQuickItem& SceneLayer() const { return *sceneLayer; }
    QQuickItem& PersistentLayer() const { return *persistentLayer; }
    QPointF FromScreen(Vec2 screenPoint) const;
    Vec2 ToScreen(QPointF rootPoint) const;

    Task<> RequestScene(std::string name);
    void OpenRequestedScene();
    const std::string& SceneName() const { return sceneName; }

    /// The text input that has the focus, or null.
    QQuickItem* FocusedEditor() const;
    void DropFocusOutside(const QQuickItem* item);

    /// A headless window draws only through this, and for screenshots.
    void DrawIfChanged();

private:
    struct SceneRequest {
        std::string name;
        Promise<> opened;
    };

    bool event(QEvent* event) override;
    bool TakePointerEvent(QEvent& event);
    void FitRoot();

    EngineOptions options;
    Templates templates;
    QQuickItem* root;
    QQuickItem* sceneLayer;
    QQuickItem* persistentLayer;
    std::string sceneName;
    std::optional<SceneRequest> sceneRequest;
    int fingerId = -1;
};

}  // namespace Tessal
