/*
 * Keeps the confirm button disabled and checks on each update whether the curriculum has loaded,
 * then enables the button and swaps the loading image for the success one.
 */
#include "game/core/notices/CurriculumLoadingNotice.h"

#include "game/core/App.h"
#include "game/learning/curriculum/CurriculumManager.h"

namespace Tessal {

TESSAL_COMPONENT(CurriculumLoadingNotice);

void CurriculumLoadingNotice::Initialize() {
    notice->Initialize(NoticeId, "Curriculum Loading", "The curriculum is still loading, please wait.",
                       NoticeButton::Both);
}

void CurriculumLoadingNotice::OnStart() {
    notice->confirmButton.SetInteractable(false, true);
}

void CurriculumLoadingNotice::OnUpdate() {
    // `ready` makes the change happen once, however many updates follow.
    if (ready || !App::curriculumManager->loadComplete) return;
    ready = true;
    notice->confirmButton.SetInteractable(true, true);
    loadingImage.SetActive(false);
    successImage.SetActive(true);
}

}  // namespace Tessal
