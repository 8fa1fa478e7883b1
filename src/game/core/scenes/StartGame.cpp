#include "engine/scene/Scenes.h"
#include "game/core/App.h"

namespace Tessal {

/// The boot scene's only component: binds the services, and moves on to the title.
class StartGame : public Component {
    void OnStart() override {
        App::LoadBase();
        if (Scenes::ActiveName() == "BootScene") App::GoToScene(SceneName::TitleScene);
    }
};

TESSAL_COMPONENT(StartGame);

}  // namespace Tessal
