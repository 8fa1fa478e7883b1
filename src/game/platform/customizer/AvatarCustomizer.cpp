/*
 * Runs the avatar editor as one full-screen page whose content is swapped under sectionParent: the
 * category chooser, the appearance page or the gear page. The chooser and the back button hold no
 * link to the editor; they fire platform events to which AvatarCustomizer subscribes in OnCreate.
 * An avatar refresh marks the record as changed, and closing saves it only if that happened.
 */
#include "game/platform/customizer/AvatarCustomizer.h"

#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/avatar/PlatformAvatar.h"
#include "game/platform/customizer/Customizing.h"

namespace Tessal {

TESSAL_COMPONENT(AvatarCustomizer);
TESSAL_COMPONENT(CustomizerCategoryChooser);
TESSAL_COMPONENT(CustomizerBackButton);

void AvatarCustomizer::OnCreate() {
    Subscribe(PlatformEvents::OnAvatarCustomizationBack, &AvatarCustomizer::ShowCategorySection);
    Subscribe(PlatformEvents::OnOpenCustomizerSection, &AvatarCustomizer::OnOpenCustomizerSection);
    Subscribe(PlatformEvents::OnCloseCustomizerSection, &AvatarCustomizer::CloseCustomization);
    Subscribe(PlatformEvents::OnRefreshAvatar, &AvatarCustomizer::OnAvatarChange);
}

void AvatarCustomizer::StartCustomization(CustomizerSection section) {
    // Read before the page is activated, so a call while it is already open swaps the section
    // without announcing a second opening.
    const bool wasOpen = customizationSection.IsActive();
    customizationSection.SetActive(true);
    preview->Initialize(Customizing::EditedAvatar(), true);
    OnOpenCustomizerSection(section);
    if (!wasOpen) PlatformEvents::FireFullScreenPageOpened();
}

void AvatarCustomizer::OnOpenCustomizerSection(CustomizerSection section) {
    sectionParent.DestroyChildren();
    // Banner and Background match neither line, so they leave the parent empty.
    if (section == CustomizerSection::Base) Instantiate(*aestheticTemplate, sectionParent);
    if (section == CustomizerSection::Gear) Instantiate(*gearTemplate, sectionParent);
}

void AvatarCustomizer::ShowCategorySection() {
    sectionParent.DestroyChildren();
    Instantiate(*categoryTemplate, sectionParent);
}

void AvatarCustomizer::CloseCustomization() {
    // A second close request does nothing, so the closing events fire once for each opening.
    if (!customizationSection.IsActive()) return;
    AudioEvents::FirePlayPlatformSfx(SfxType::Close, 0);
    customizationSection.SetActive(false);
    // The flag is cleared as it is read, so the next close saves only after a new change.
    if (std::exchange(needsSaving, false)) Customizing::EditedAvatar()->SaveAvatarChanges();
    // Before the events, because a handler may open the next page.
    sectionParent.DestroyChildren();
    PlatformEvents::FireAvatarCustomizationComplete();
    PlatformEvents::FireFullScreenPageClosed();
}

void CustomizerCategoryChooser::OnCreate() {
    const auto open = [](CustomizerSection section) {
        AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
        PlatformEvents::FireOpenCustomizerSection(section);
    };
    aestheticButton.OnTap(this, open, CustomizerSection::Base);
    gearButton.OnTap(this, open, CustomizerSection::Gear);
    // No sound is played here, because CloseCustomization plays its own.
    closeButton.OnTap(this, PlatformEvents::FireCloseCustomizerSection);
}

void CustomizerBackButton::OnCreate() {
    // This component must sit on the same object as the Button.
    self.As<Button>().OnTap(this, &CustomizerBackButton::GoBack);
}

void CustomizerBackButton::GoBack() {
    PlatformEvents::FireAvatarCustomizationBack();
}

}  // namespace Tessal
