#pragma once

#include "engine/View.h"

namespace Tessal {

/// Tells why the loading screen cannot go on.
class LoadingNotice : public Component {
public:
    enum class NoticeType { GameUpdateRequired, NoInternet };

    void ShowNoInternet();
    /// It has no way out.
    void ShowGameUpdateRequired();

private:
    void OnCreate() override;
    void Show(NoticeType type);
    void ButtonSelect();

    CanvasGroup cg{this, "cg"};
    Text titleText{this, "titleText"};
    Text bodyText{this, "bodyText"};
    Button button{this, "button"};

    NoticeType noticeType = NoticeType::GameUpdateRequired;
};

}  // namespace Tessal
