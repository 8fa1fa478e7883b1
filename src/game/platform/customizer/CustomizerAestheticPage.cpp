/*
 * Swaps the section of appearance options whenever another tab is selected. OnStart selects the
 * body tab rather than building a section itself, so the first section comes through
 * OnCategorySelect like later ones. SetCategory then replaces the content under sectionParent and
 * keeps the new section in curSection, which RandomizeAvatarAesthetic uses to update the marked
 * options.
 */
#include "game/platform/customizer/CustomizerAestheticPage.h"

#include "game/core/controls/RadioButton.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/customizer/AestheticSections.h"

namespace Tessal {

TESSAL_COMPONENT(CustomizerAestheticPage);

void CustomizerAestheticPage::OnCreate() {
    randomizeButton.OnTap(this, &CustomizerAestheticPage::RandomizeAvatarAesthetic);
    closeButton.OnTap(this, &CustomizerAestheticPage::CloseCustomizer);
    Subscribe(CommonEvents::OnRadioButtonSelect, &CustomizerAestheticPage::OnCategorySelect);
}

void CustomizerAestheticPage::OnStart() {
    bodyButton->Select(true);
}

void CustomizerAestheticPage::OnCategorySelect(const Ref<RadioButton>& button, bool silent) {
    // Option buttons announce themselves through the same event, so other groups are dropped here.
    // A repeat of the current tab is dropped too, which keeps its section from being rebuilt.
    if (*button->groupId != Customizing::TabGroup || *button->buttonId == curSectionId) return;
    curSectionId = *button->buttonId;
    SetCategory(curSectionId, silent);
}

void CustomizerAestheticPage::SetCategory(const std::string& tabId, bool silent) {
    sectionParent.DestroyChildren();
    // Cleared before the template lookup, which throws for an unknown tab; a later randomize then
    // finds null and not the destroyed section.
    curSection = nullptr;
    if (!silent) AudioEvents::FirePlayPlatformSfx(SfxType::Open, 0);
    const std::string& sectionTemplate = Customizing::TemplateFor(sectionTemplates, tabId);
    contentScrollRect.SetScroll(0);
    curSection = Instantiate<CustomizerAestheticBaseSection>(sectionTemplate, sectionParent);
}

void CustomizerAestheticPage::RandomizeAvatarAesthetic() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
    Customizing::EditedAvatar()->RandomizeAesthetic();
    PlatformEvents::FireRefreshAvatar();
    // The options still mark the old look, so the section is synced after the record has changed.
    if (curSection) curSection->SyncSelection();
}

void CustomizerAestheticPage::CloseCustomizer() {
    PlatformEvents::FireCloseCustomizerSection();
}

}  // namespace Tessal
