#pragma once

#include <string>

#include "engine/View.h"

namespace Tessal {

class PlatformAvatar;

/// Banner and Background have no content.
enum class CustomizerSection { Base, Gear, Banner, Background };

/// The full-screen editor of the player's own avatar. Each choice goes into the record at once, and closing saves it.
/// Its own object must stay active: once disabled, it stops listening for good.
class AvatarCustomizer : public Component {
public:
    using CustomizerSection = Tessal::CustomizerSection;

    void StartCustomization(CustomizerSection section);
    void ShowCategorySection();
    void CloseCustomization();

private:
    void OnCreate() override;
    void OnOpenCustomizerSection(CustomizerSection section);
    void OnAvatarChange() { needsSaving = true; }

    SceneObject customizationSection{this, "customizationSection"};
    SceneObject sectionParent{this, "sectionParent"};
    Link<PlatformAvatar> preview{this, "preview"};
    Setting<std::string> categoryTemplate{this, "categoryTemplate"};
    Setting<std::string> aestheticTemplate{this, "aestheticTemplate"};
    Setting<std::string> gearTemplate{this, "gearTemplate"};
    bool needsSaving = false;
};

/// Lets the player choose between the appearance page and the gear page.
class CustomizerCategoryChooser : public Component {
    void OnCreate() override;

    Button aestheticButton{this, "aestheticButton"};
    Button gearButton{this, "gearButton"};
    Button closeButton{this, "header.closeButton"};
};

/// Leads from a page back to the chooser.
class CustomizerBackButton : public Component {
public:
    void GoBack();

private:
    void OnCreate() override;
};

}  // namespace Tessal
