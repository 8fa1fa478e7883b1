/*
 * Shows a title, a body and up to two buttons, and reports a tap as an event carrying the notice's
 * id. The notice subscribes to that same event, so its own tap closes it by way of OnButtonSelect
 * and not directly.
 */
#include "game/core/notices/Notice.h"

#include "game/core/events/AudioEvents.h"

namespace Tessal {

TESSAL_COMPONENT(Notice);

void Notice::OnCreate() {
    confirmButton.OnTap(this, &Notice::FireConfirmButton);
    cancelButton.OnTap(this, &Notice::FireCancelButton);
    Subscribe(CommonEvents::OnNoticeButtonSelect, &Notice::OnButtonSelect);
}

void Notice::Initialize(std::string id, std::string_view title, std::string_view body, NoticeButton buttons) {
    noticeId = std::move(id);
    titleText.SetText(title);
    bodyText.SetText(body);
    if (buttons == NoticeButton::Secondary) confirmButton.Destroy();
    if (buttons == NoticeButton::Primary) cancelButton.Destroy();

    cg.SetAlpha(0);
    cg.FadeTo(1, 0.5f);
}

void Notice::FireConfirmButton() {
    if (closing) return;
    AudioEvents::FirePlayNextSfx();
    CommonEvents::FireNoticeButtonSelect(noticeId, NoticeButton::Primary);
}

void Notice::FireCancelButton() {
    if (closing) return;
    AudioEvents::FirePlayBackSfx();
    CommonEvents::FireNoticeButtonSelect(noticeId, NoticeButton::Secondary);
}

void Notice::OnButtonSelect() {
    if (closeOnAction) Close();
}

void Notice::Close() {
    if (std::exchange(closing, true)) return;
    // The opening fade may still be running if the answer comes within its half second.
    cg.KillTweens();
    cg.FadeTo(0, 0.5f);
    // Slightly longer than the fade of 0.5, so that it can finish first.
    Destroy(0.51f);
}

}  // namespace Tessal
