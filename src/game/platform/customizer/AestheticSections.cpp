/*
 * Builds the option buttons and colour swatches of the appearance tabs and writes the player's
 * choices into the edited avatar record. Each section makes its buttons in OnStart, with the
 * record's option already selected, and keeps them so that SyncSelection can mark them again after
 * the record changes. The shared base listens for radio button selections, drops the silent ones
 * and passes the others to the section's OnChoice. There Choose matches the button's group id to a
 * field of the record, and a refresh event makes the previews repaint.
 */
#include "game/platform/customizer/AestheticSections.h"

#include "game/core/controls/RadioButton.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/customizer/AestheticSelection.h"
#include "game/platform/customizer/ColorSelection.h"
#include "game/platform/customizer/Customizing.h"
#include "game/platform/customizer/DynamicGrid.h"
#include "game/platform/customizer/SelectionScroll.h"

namespace Tessal {

TESSAL_COMPONENT(CustomizerBodySection);
TESSAL_COMPONENT(CustomizerEyesSection);
TESSAL_COMPONENT(CustomizerFaceSection);
TESSAL_COMPONENT(CustomizerHairSection);
TESSAL_COMPONENT(CustomizerExtraSection);

using Customizing::EditedAvatar;
using Customizing::OptionId;

namespace {

using Type = AestheticSelection::AestheticType;
using Group = AestheticSelection::Group;

// Lip and hair swatches share this id, so it does not tell them apart: the section that handles
// the tap decides which colour field is written.
constexpr std::string_view SwatchGroup = "color-select";
// The id ties a button to its field in OnChoice, and the type decides which of the player's
// colours tints the preview. A group that sets neither scale nor size gets 1.35 and the small
// button.
constexpr Group Skins{.id = "skin", .type = Type::Epidermis, .extraLarge = true};
constexpr Group Eyes{.id = "eyes", .type = Type::Eyes};
constexpr Group Eyebrows{.id = "eyebrows", .type = Type::Eyebrows};
constexpr Group Mouths{.id = "mouth", .type = Type::Mouth, .extraLarge = true};
constexpr Group Hairstyles{.id = "hairstyle", .type = Type::Hair, .previewScale = 1.15f};
constexpr Group FacialHair{.id = "facial-hair", .type = Type::FacialHair};
constexpr Group FaceDetails{.id = "face-details", .type = Type::FaceDetail, .extraLarge = true};

template <class Option>
std::vector<Ref<AestheticSelection>> MakeOptions(SelectionScroll& scroll, const Group& group,
                                                 const std::vector<const Option*>& options, int equippedId) {
    scroll.Initialize();
    std::vector<Ref<AestheticSelection>> buttons;
    for (const Option* option : options) {
        Sprite shadeIcon;
        // Only options derived from ShadedSkinOption carry a second icon. For the others shadeIcon
        // stays empty, which hides the button's shading layer.
        if constexpr (std::derived_from<Option, ShadedSkinOption>) shadeIcon = option->iconShader;
        buttons.push_back(Instantiate<AestheticSelection>(scroll.GetNextParent()));
        buttons.back()->Initialize(group, option->id, equippedId, option->icon, shadeIcon);
    }
    return buttons;
}

template <class Option>
std::vector<Ref<ColorSelection>> MakeSwatches(SelectionScroll& scroll, const std::vector<Option>& colors,
                                              int selectedId) {
    scroll.Initialize();
    std::vector<Ref<ColorSelection>> swatches;
    for (const Option& color : colors) {
        swatches.push_back(Instantiate<ColorSelection>(scroll.GetNextParent()));
        swatches.back()->Initialize(color.id, selectedId, color.primaryColor);
    }
    return swatches;
}

// Selects the button with this id and does not itself touch the others; an id without a button
// changes nothing. Before OnStart the list is empty, so an early call does nothing, and OnStart
// then reads the record itself.
void Mark(const std::vector<Ref<AestheticSelection>>& buttons, int equippedId) {
    for (const auto& button : buttons) button->SyncSelection(equippedId);
}

void Mark(const std::vector<Ref<ColorSelection>>& swatches, int selectedId) {
    for (const auto& swatch : swatches) swatch->SyncButton(selectedId);
}

/// Stores the button's option in `field` if the button is one of that group, and tells whether it was.
bool Choose(const RadioButton& button, std::string_view groupId, int& field) {
    if (*button.groupId != groupId) return false;
    // A swatch holds its id in its ColorSelection component; the other buttons carry theirs as the
    // option set on the radio button through Customizing.
    field = groupId == SwatchGroup ? button.GetComponent<ColorSelection>()->id : OptionId(button);
    return true;
}

}  // namespace

// A section that defined its own OnCreate would replace this one and hear no selections, so the
// sections do their setup in OnStart.
void CustomizerAestheticBaseSection::OnCreate() {
    Subscribe(CommonEvents::OnRadioButtonSelect, &CustomizerAestheticBaseSection::OnRadioButtonSelect);
}

void CustomizerAestheticBaseSection::OnRadioButtonSelect(const Ref<RadioButton>& button, bool silent) {
    // Silent selections come from marking what the record already holds. Passing them on would
    // fire a refresh and make an unchanged avatar count as needing a save.
    if (!silent) OnChoice(*button, *EditedAvatar());
}

void CustomizerBodySection::OnStart() {
    skinScroll->Initialize();
    for (const EpidermisColorOption& skin : AvatarAssets::Get().epidermisColors) {
        const auto button = Instantiate<AestheticSelection>(skinScroll->GetNextParent());
        button->Initialize(Skins, skin.id, EditedAvatar()->epidermisColorId, {}, {});
        // Comes after Initialize, which painted the mannequin in the player's present skin. Each
        // button here must show its own skin, and the forced colours also survive later repaints.
        button->ForceMannequinColor(skin.mannequinColor, skin.mannequinShader);
        bodySelections.push_back(button);
    }
}

void CustomizerBodySection::SyncSelection() {
    Mark(bodySelections, EditedAvatar()->epidermisColorId);
}

void CustomizerBodySection::OnChoice(const RadioButton& button, AvatarSaveData& avatar) {
    // The new skin is stored first, so the default lip colour is looked up from it. Where
    // HasSkinBasedMouthColor does not hold, the lip colour stays as it was.
    if (Choose(button, Skins.id, avatar.epidermisColorId) && avatar.HasSkinBasedMouthColor()) {
        avatar.mouthColorId = AvatarAssets::Get().GetEpidermisColor(avatar.epidermisColorId)->defaultMouthColorId;
    }
    PlatformEvents::FireRefreshAvatar();
}

void CustomizerEyesSection::OnStart() {
    const AvatarAssets& assets = AvatarAssets::Get();
    eyeSelections = MakeOptions(*eyeScroll, Eyes, assets.GetEyes(), EditedAvatar()->eyesId);
    eyebrowSelections = MakeOptions(*eyebrowScroll, Eyebrows, assets.GetEyebrows(), EditedAvatar()->eyebrowsId);
}

void CustomizerEyesSection::SyncSelection() {
    Mark(eyeSelections, EditedAvatar()->eyesId);
    Mark(eyebrowSelections, EditedAvatar()->eyebrowsId);
}

void CustomizerEyesSection::OnChoice(const RadioButton& button, AvatarSaveData& avatar) {
    // A button has one group id, so the second test runs only if the first fails, and a button of
    // some other group causes no refresh.
    if (Choose(button, Eyes.id, avatar.eyesId) || Choose(button, Eyebrows.id, avatar.eyebrowsId)) {
        PlatformEvents::FireRefreshAvatar();
    }
}

void CustomizerFaceSection::OnStart() {
    const AvatarAssets& assets = AvatarAssets::Get();
    mouthColorSelections = MakeSwatches(*colorScroll, assets.mouthColors, EditedAvatar()->mouthColorId);
    mouthSelections = MakeOptions(*mouthScroll, Mouths, assets.mouthOptions, EditedAvatar()->mouthId);
}

void CustomizerFaceSection::SyncSelection() {
    Mark(mouthSelections, EditedAvatar()->mouthId);
    Mark(mouthColorSelections, EditedAvatar()->mouthColorId);
}

void CustomizerFaceSection::OnChoice(const RadioButton& button, AvatarSaveData& avatar) {
    if (Choose(button, SwatchGroup, avatar.mouthColorId) || Choose(button, Mouths.id, avatar.mouthId)) {
        PlatformEvents::FireRefreshAvatar();
    }
}

void CustomizerHairSection::OnStart() {
    const AvatarAssets& assets = AvatarAssets::Get();
    hairColorSelections = MakeSwatches(*colorScroll, assets.hairColors, EditedAvatar()->hairColorId);
    hairSelections = MakeOptions(*hairScroll, Hairstyles, assets.GetHair(), EditedAvatar()->hairId);
    facialHairSelections =
        MakeOptions(*facialHairScroll, FacialHair, assets.GetFacialHair(), EditedAvatar()->facialHairId);
}

void CustomizerHairSection::SyncSelection() {
    Mark(hairSelections, EditedAvatar()->hairId);
    Mark(facialHairSelections, EditedAvatar()->facialHairId);
    Mark(hairColorSelections, EditedAvatar()->hairColorId);
}

void CustomizerHairSection::OnChoice(const RadioButton& button, AvatarSaveData& avatar) {
    // The three group ids differ, so at most one of these calls stores anything.
    Choose(button, SwatchGroup, avatar.hairColorId);
    Choose(button, Hairstyles.id, avatar.hairId);
    Choose(button, FacialHair.id, avatar.facialHairId);
    PlatformEvents::FireRefreshAvatar();
}

void CustomizerExtraSection::OnStart() {
    extraGrid->Initialize();
    faceDetailSelections =
        MakeOptions(*faceDetailsList, FaceDetails, AvatarAssets::Get().GetFaceDetails(), EditedAvatar()->faceDetailId);
}

void CustomizerExtraSection::SyncSelection() {
    Mark(faceDetailSelections, EditedAvatar()->faceDetailId);
}

void CustomizerExtraSection::OnChoice(const RadioButton& button, AvatarSaveData& avatar) {
    Choose(button, FaceDetails.id, avatar.faceDetailId);
    PlatformEvents::FireRefreshAvatar();
}

}  // namespace Tessal
