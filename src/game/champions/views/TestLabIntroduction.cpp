/*
 * Shows the training introduction with one of two endings, and closes it with a sound from either
 * button.
 */
#include "game/champions/views/TestLabIntroduction.h"

#include "game/core/events/AudioEvents.h"

namespace Tessal {

TESSAL_COMPONENT(TestLabIntroduction);

void TestLabIntroduction::OnCreate() {
    closeButton.OnTap(this, &TestLabIntroduction::Close);
    okButton.OnTap(this, &TestLabIntroduction::Close);
}

void TestLabIntroduction::Initialize(bool openedWithinTheArena) {
    // okButton is bound to the same name as standardClosing, so within the arena closeButton is
    // the one left.
    referenceConclusion.SetActive(openedWithinTheArena);
    standardClosing.SetActive(!openedWithinTheArena);
    AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
}

void TestLabIntroduction::Close() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    Destroy();
}

}  // namespace Tessal
