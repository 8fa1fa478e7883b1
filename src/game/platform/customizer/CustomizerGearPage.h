#pragma once

#include "engine/View.h"
#include "engine/widgets/ScrollView.h"
#include "game/platform/customizer/Customizing.h"

namespace Tessal {

/// The gear page: four tabs, each with a grid of the pieces that the player may wear.
class CustomizerGearPage : public Component {
public:
    void CloseCustomizer();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnCategorySelect(const Ref<RadioButton>& button, bool silent);

    Setting<Customizing::SectionTemplates> sectionTemplates{this, "sectionTemplates"};
    SceneObject sectionParent{this, "sectionParent"};
    Link<RadioButton> bodyButton{this, "bodyButton"};
    ScrollView contentScrollRect{this, "contentScrollRect"};
    Button closeButton{this, "header.closeButton"};
    SceneObject curSection;
};

}  // namespace Tessal
