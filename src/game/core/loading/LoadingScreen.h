#pragma once

#include "engine/View.h"

namespace Tessal {

class LoadingNotice;

/// Checks the connection, the game's version and the session: at the title, and again after each spell in the
/// background.
class LoadingScreen : public Component {
public:
    enum class LoadingSource { TitleScreen, IdleGame };

    void InitializeScreen(LoadingSource newSource);
    /// Runs the checks for its source. Whatever goes wrong in them ends in a notice with a retry.
    Task<> TryLoad();

private:
    void OnCreate() override;
    void OnTryLoadAgain();

    Task<> TryTitleScreenLoad();
    Task<> OpenSessionOrShowTitle();
    Task<> TryIdleScreenLoad();
    Task<> ContinueSessionOrRestart();
    Routine ReturnToTitle(bool fade);

    void ShowOverlay();
    void HideOverlay();
    void ShowNoInternet();
    void ShowGameUpdateRequired();

    CanvasGroup loadingOverlayCg{this, "loadingOverlayCg"};
    Link<LoadingNotice> notice{this, "notice"};

    LoadingSource source = LoadingSource::TitleScreen;
    bool awaitsRetry = false;
};

}  // namespace Tessal
