#pragma once

#include <string>
#include <string_view>

#include "engine/View.h"
#include "game/core/controls/PrimaryButton.h"
#include "game/core/events/CommonEvents.h"

namespace Tessal {

/// A dialog with one or two buttons. The answer comes as CommonEvents::OnNoticeButtonSelect, with the notice's id.
///
///     Instantiate<Notice>(App::OverlayParent())->Initialize("quit-confirm", title, body, NoticeButton::Both);
class Notice : public Component {
public:
    using NoticeButton = Tessal::NoticeButton;

    /// `buttons` are those that stay.
    void Initialize(std::string id, std::string_view title, std::string_view body, NoticeButton buttons);
    /// Both do nothing once the notice is closing.
    void FireConfirmButton();
    void FireCancelButton();
    void Close();

    PrimaryButton confirmButton{this, "confirmButton"};
    PrimaryButton cancelButton{this, "cancelButton"};
    /// Whether a button of any notice closes this one.
    Setting<bool> closeOnAction{this, "closeOnAction", true};

private:
    void OnCreate() override;
    void OnButtonSelect();

    CanvasGroup cg{this, "cg"};
    Text titleText{this, "titleText"};
    Text bodyText{this, "bodyText"};

    std::string noticeId;
    bool closing = false;
};

}  // namespace Tessal
