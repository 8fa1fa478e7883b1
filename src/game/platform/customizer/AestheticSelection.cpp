/*
 * Draws one avatar option on a small mannequin and lets the player pick it. Initialize sets the
 * icons, size and tap handler and marks the equipped option. After that, a radio selection or an
 * avatar refresh repaints the button from the edited record, so the previews follow the player's
 * skin, hair and lip colours. A tap goes through SelectOption to the radio button, and the
 * appearance sections store the resulting choice.
 */
#include "game/platform/customizer/AestheticSelection.h"

#include "game/core/controls/RadioButton.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/customizer/Customizing.h"

namespace Tessal {

TESSAL_COMPONENT(AestheticSelection);

namespace {

/// A marking in its own colour would be too faint at this size.
constexpr float FaceDetailBrightness = 0.75f;

const EpidermisColorOption& CurrentSkin() {
    return *AvatarAssets::Get().GetEpidermisColor(Customizing::EditedAvatar()->epidermisColorId);
}

void ShowLayer(const Image& layer, const Sprite& icon) {
    layer.SetActive(static_cast<bool>(icon));
    layer.SetSprite(icon);
}

}  // namespace

// Subscribed here, not in OnCreate, so a button that was disabled listens again once enabled. The
// sections fire the refresh after storing a choice, so the repaint it causes reads the new
// colours.
void AestheticSelection::OnEnable() {
    Subscribe(CommonEvents::OnRadioButtonSelect, &AestheticSelection::Recolor);
    Subscribe(PlatformEvents::OnRefreshAvatar, &AestheticSelection::Recolor);
}

void AestheticSelection::Initialize(const Group& group, int optionId, int equippedId, const Sprite& colorIcon,
                                    const Sprite& shadeIcon) {
    type = group.type;
    id = optionId;
    Customizing::SetOption(*radioButton, group.id, id);
    // In place of the radio button's own handler, which makes no sound.
    radioButton->button.RemoveHandlers();
    // Added after the removal, which would take this handler away as well.
    radioButton->button.OnTap(this, &AestheticSelection::SelectOption);

    ShowLayer(previewColour, colorIcon);
    ShowLayer(previewShader, shadeIcon);
    previewContainer.SetScale(group.previewScale);
    const float side = group.extraLarge ? *largeSize : *smallSize;
    self.SetSize({side, side});
    // Needs the type set above, as SyncSelection below needs the id.
    Recolor();
    SyncSelection(equippedId);

    cg.SetAlpha(0);
    DelayFrames(1, [this] { cg.FadeTo(1, Customizing::ButtonFadeDuration); });
}

void AestheticSelection::ForceMannequinColor(Color color, Color shade) {
    forcedMannequinColor = color;
    forcedMannequinShader = shade;
    // Nothing clears this flag, so the button keeps the forced colours through later calls to
    // Recolor.
    forceMannequinColor = true;
    SetMannequinColor();
}

void AestheticSelection::SyncSelection(int equippedId) {
    if (equippedId == id) radioButton->Select(true);
}

void AestheticSelection::SelectOption() {
    AudioEvents::FirePlayPlatformSfx(SfxType::Next, 0);
    // Not silent, so the section takes it as the player's choice and stores it.
    radioButton->Select(false);
}

void AestheticSelection::Recolor() {
    SetMannequinColor();
    SetPreviewColor();
}

void AestheticSelection::SetMannequinColor() {
    mannequinColour.SetColor(forceMannequinColor ? forcedMannequinColor : CurrentSkin().mannequinColor);
    mannequinShader.SetColor(forceMannequinColor ? forcedMannequinShader : CurrentSkin().mannequinShader);
}

void AestheticSelection::SetPreviewColor() {
    const AvatarAssets& assets = AvatarAssets::Get();
    const AvatarSaveData& avatar = *Customizing::EditedAvatar();
    const auto paint = [this](const SkinColorOption& color) {
        previewColour.SetColor(color.mannequinColor);
        previewShader.SetColor(color.mannequinShader);
    };
    switch (type) {
        // Eyebrows and facial hair have no colour field of their own here; they follow the hair
        // colour.
        case AestheticType::Hair:
        case AestheticType::Eyebrows:
        case AestheticType::FacialHair: return paint(*assets.GetHairColor(avatar.hairColorId));
        case AestheticType::Mouth: return paint(*assets.GetMouthColor(avatar.mouthColorId));
        case AestheticType::FaceDetail:
            return previewColour.SetColor(
                Extensions::AdjustBrightness(CurrentSkin().faceDetailColor, FaceDetailBrightness));
        // Eye icons are not tinted, and skin buttons are given no preview icon to tint.
        case AestheticType::Eyes:
        case AestheticType::Epidermis: return;
    }
}

}  // namespace Tessal
