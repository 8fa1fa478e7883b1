#include "engine/View.h"
#include "game/core/App.h"

namespace Tessal {

/// A scene with nothing but the way back to the title.
class GameSelect : public Component {
    void OnCreate() override { logoutButton.OnTap(this, &GameSelect::Logout); }

    /// The player stays signed in: the title's loading screen decides where to go.
    void Logout() { App::StartFadeToScene(SceneName::TitleScene, false); }

    Button logoutButton{this, "logoutButton"};
};

TESSAL_COMPONENT(GameSelect);

}  // namespace Tessal
