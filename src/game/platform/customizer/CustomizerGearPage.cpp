/*
 * Shows the gear section of the selected tab. OnStart selects the body tab, and OnCategorySelect
 * destroys the old section, scrolls to the top and instantiates the template named for the new
 * tab.
 */
#include "game/platform/customizer/CustomizerGearPage.h"

#include "game/core/controls/RadioButton.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"

namespace Tessal {

TESSAL_COMPONENT(CustomizerGearPage);

void CustomizerGearPage::OnCreate() {
    closeButton.OnTap(this, &CustomizerGearPage::CloseCustomizer);
    Subscribe(CommonEvents::OnRadioButtonSelect, &CustomizerGearPage::OnCategorySelect);
}

void CustomizerGearPage::OnStart() {
    bodyButton->Select(true);
}

void CustomizerGearPage::OnCategorySelect(const Ref<RadioButton>& button, bool /*silent*/) {
    // Gear buttons use the same event with their own groups, and without this check their ids
    // would be looked up as tabs.
    if (*button->groupId != Customizing::TabGroup) return;
    curSection.Destroy();
    const std::string& sectionTemplate = Customizing::TemplateFor(sectionTemplates, button->buttonId);
    contentScrollRect.SetScroll(0);
    curSection = Instantiate(sectionTemplate, sectionParent);
}

void CustomizerGearPage::CloseCustomizer() {
    PlatformEvents::FireCloseCustomizerSection();
}

}  // namespace Tessal
