#include "game/core/App.h"
#include "game/core/services/RemoteConfig.h"
#include "game/onboarding/notifications/NotificationsManager.h"
#include "game/onboarding/slides/Slide.h"

namespace Tessal {

/// Says what reminders are for, in the remote configuration's words, before the device asks whether to allow them.
class NotificationsSlide : public Slide {
    void Initialize(Ref<Slideshow> owner) override {
        InitializeCommon(std::move(owner));
        title.SetText(App::remoteConfig->GetString("notification_slide_title"));
        paragraph.SetText(App::remoteConfig->GetString("notification_slide_paragraph"));
    }

    void OnBeforeNext() override { StartRoutine(App::notificationsManager->RequestAuth(true)); }
};

TESSAL_COMPONENT(NotificationsSlide);

}  // namespace Tessal
