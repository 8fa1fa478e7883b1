#include "base/Log.h"
#include "engine/View.h"
#include "game/core/App.h"
#include "game/core/loading/LoadingScreen.h"

namespace Tessal {

/// Opens a loading screen when the game comes back from the background. Both are on the persistent object, because the
/// screen holds saving back during its checks, which a change of scene must not cut short.
class LoadingScreenCreator : public Component {
    void OnPause(bool pauseStatus) override {
        if (pauseStatus) paused = true;
    }

    void OnFocus(bool focused) override {
        Log::Info("Application has focus: {}", focused);
        if (!paused || !focused || curLoadingScreen || !App::initialized) return;
        paused = false;
        curLoadingScreen = Instantiate<LoadingScreen>(loadingScreenParent);
        curLoadingScreen->InitializeScreen(LoadingScreen::LoadingSource::IdleGame);
    }

    SceneObject loadingScreenParent{this, "loadingScreenParent"};

    Ref<LoadingScreen> curLoadingScreen;
    bool paused = false;
};

TESSAL_COMPONENT(LoadingScreenCreator);

}  // namespace Tessal
