#pragma once

#include "engine/View.h"

namespace Tessal {

/// In each game scene: the place where the shell opens over the game.
class PlatformCanvas : public Component {
public:
    void OpenPlatform();
    /// Not while the shell is open over the game.
    void OpenQuestionError(int questionId);

    bool opened = false;

private:
    void OnCreate() override;
    void OnReturnToGame();

    SceneObject platformParent{this, "platformParent"};
    Setting<std::string> platformTemplate{this, "platformTemplate", "Platform"};
};

/// On the in-game platform button.
class PlatformOpener : public Component {
public:
    void OpenPlatform();

private:
    void OnCreate() override;

    Button button{this, "button", Need::Optional};
};

/// A scene that is the platform alone, with no game under it. Without a loaded player it leads to the title.
class PlatformScene : public Component {
private:
    void OnStart() override;

    SceneObject platformParent{this, "platformParent"};
};

}  // namespace Tessal
