#pragma once

#include <string_view>

#include "engine/View.h"

namespace Tessal {

class RadioButton;

/// An option's button, which shows it on a mannequin in the player's present colours.
class AestheticSelection : public Component {
public:
    enum class AestheticType { Hair, Eyebrows, Eyes, Mouth, Epidermis, FaceDetail, FacialHair };

    /// What the buttons of one radio group have in common.
    struct Group {
        std::string_view id;
        AestheticType type;
        float previewScale = 1.35f;
        bool extraLarge = false;
    };

    /// Either icon may be empty.
    void Initialize(const Group& group, int optionId, int equippedId, const Sprite& colorIcon, const Sprite& shadeIcon);
    /// In place of the player's skin colour.
    void ForceMannequinColor(Color color, Color shade);
    /// Selects it silently if it is the equipped one.
    void SyncSelection(int equippedId);
    void SelectOption();

private:
    void OnEnable() override;
    void Recolor();
    void SetMannequinColor();
    void SetPreviewColor();

    CanvasGroup cg{self};
    Link<RadioButton> radioButton{this, "radioButton"};
    SceneObject previewContainer{this, "previewContainer"};
    Image mannequinColour{this, "mannequinColour"};
    Image mannequinShader{this, "mannequinShader"};
    Image previewColour{this, "previewColour"};
    Image previewShader{this, "previewShader"};
    Setting<float> smallSize{this, "smallSize"};
    Setting<float> largeSize{this, "largeSize"};

    AestheticType type = AestheticType::Hair;
    int id = 0;
    bool forceMannequinColor = false;
    Color forcedMannequinColor;
    Color forcedMannequinShader;
};

}  // namespace Tessal
