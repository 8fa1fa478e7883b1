/*
 * Declares the appearance page, which keeps the open tab's id and section so that a repeated tab
 * can be ignored and a randomized look can be shown in the options.
 */
#pragma once

#include <string>

#include "engine/View.h"
#include "engine/widgets/ScrollView.h"
#include "game/platform/customizer/Customizing.h"

namespace Tessal {

class CustomizerAestheticBaseSection;

/// The appearance page: five tabs, each with a section of options. Registration uses it without the customizer.
class CustomizerAestheticPage : public Component {
public:
    // Rebuilds the section even if that tab is already open; the check for repeats is in
    // OnCategorySelect.
    void SetCategory(const std::string& tabId, bool silent);
    void RandomizeAvatarAesthetic();
    void CloseCustomizer();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnCategorySelect(const Ref<RadioButton>& button, bool silent);

    Setting<Customizing::SectionTemplates> sectionTemplates{this, "sectionTemplates"};
    SceneObject sectionParent{this, "sectionParent"};
    Link<RadioButton> bodyButton{this, "bodyButton"};
    ScrollView contentScrollRect{this, "contentScrollRect"};
    Button randomizeButton{this, "randomizeButton"};
    Button closeButton{this, "header.closeButton"};
    // Empty until the first tab is selected, so that first selection is not taken for a repeat.
    std::string curSectionId;
    Ref<CustomizerAestheticBaseSection> curSection;
};

}  // namespace Tessal
