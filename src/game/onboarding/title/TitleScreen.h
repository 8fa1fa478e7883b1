#pragma once

#include "engine/View.h"

namespace Tessal {

class LoadingScreen;

/// The title scene, where every start and every sign-out leads.
class TitleScreen : public Component {
public:
    void ShowHomeUi();
    void HideHomeUi();

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowTitleScreen();

    CanvasGroup homeButtonsCg{this, "homeButtonsCg"};
    Link<LoadingScreen> loadingScreen{this, "loadingScreen"};
};

}  // namespace Tessal
