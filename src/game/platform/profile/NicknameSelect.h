#pragma once

#include <string>

#include "engine/View.h"
#include "game/platform/shell/PlatformButton.h"

namespace Tessal {

class TextField;
enum class StatusCode;

/// The dialog in which the player chooses the name that others see. The server checks and stores it.
class NicknameSelect : public Component {
public:
    void Initialize(bool hideCancel);
    void Submit();
    void Close();

    /// The server's refusal, as the dialog puts it.
    static std::string ErrorMessage(StatusCode code, std::string_view message);
    /// Stores the name on the server and then in the user record, even once the dialog is gone.
    static Task<> SetNickname(std::string nickname);

private:
    void OnCreate() override;
    Task<> CallSetNickname(std::string nickname);
    void SubmitSuccess();
    void SetError(StatusCode code, std::string_view message);

    CanvasGroup mainCg{this, "mainCg"};
    CanvasGroup popupCg{this, "popupCg"};
    Link<TextField> textField{this, "textField"};
    SceneObject loadingParentObj{this, "loadingParentObj"};
    SceneObject loadingIconObj{this, "loadingIconObj"};
    SceneObject checkObj{this, "checkObj"};
    Button cancelButton{this, "cancelButton"};
    PlatformButton submitButton{this, "submitButton"};
    bool closing = false;
};

}  // namespace Tessal
