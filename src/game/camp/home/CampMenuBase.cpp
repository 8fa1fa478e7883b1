/*
 * Closes a camp menu from its close button: plays the closing sound, asks for a check for new
 * dialogue, then destroys the menu.
 */
#include "game/camp/home/CampMenuBase.h"

#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"

namespace Tessal {

TESSAL_COMPONENT(CampMenuBase);

void CampMenuBase::OnCreate() {
    closeButton.OnTap(this, &CampMenuBase::FireCloseMenu);
}

void CampMenuBase::FireCloseMenu() {
    AudioEvents::FirePlaySfx(sfxCloseMenu, 0);
    CommonEvents::FireCheckForNewDialogue();
    Destroy();
}

}  // namespace Tessal
