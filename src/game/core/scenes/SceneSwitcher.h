#pragma once

#include "engine/scene/Component.h"
#include "game/core/scenes/SceneName.h"

namespace Tessal {

/// Loads one scene at a time. The rest of the game goes through App.
class SceneSwitcher : public Component {
public:
    using SceneName = Tessal::SceneName;

    /// A request made during a load is dropped. Throws for a value that names no scene.
    void GoToScene(SceneName newScene);
    bool IsLoading() const { return !readyToLoad; }

private:
    Task<> Load(SceneName scene);

    bool readyToLoad = true;
};

}  // namespace Tessal
