/*
 * Loads the options that make up an avatar's body and turns them into skin paths for the rig. Most
 * paths depend on the option's id alone. Hair and facial hair also search the active list for
 * headgear, which decides which hair parts are left out and which beard is drawn. The caller must
 * therefore pass the full list, headgear included, to every GetSkinPaths call.
 */
#include "game/platform/avatar/SkinOptions.h"

#include <fmt/core.h>

#include "game/platform/avatar/GearOption.h"

namespace Tessal {

TESSAL_DEFINITION(BaseSkinOption);
TESSAL_DEFINITION(EpidermisOption);
TESSAL_DEFINITION(FaceOption);
TESSAL_DEFINITION(EyebrowsOption);
TESSAL_DEFINITION(EyesOption);
TESSAL_DEFINITION(FaceDetailOption);
TESSAL_DEFINITION(HairOption);
TESSAL_DEFINITION(FacialHairOption);
TESSAL_DEFINITION(MouthOption);

namespace {

// The first headgear in the list wins. A null entry is skipped, since dynamic_cast of a null
// pointer gives null.
const HeadgearOption* FindHeadgear(const SkinOptions& options) {
    for (const BaseSkinOption* option : options) {
        if (const auto* headgear = dynamic_cast<const HeadgearOption*>(option)) return headgear;
    }
    return nullptr;
}

}  // namespace

void SkinColorOption::Fields(Archive& field) {
    field.Required("id", id);
    field.Required("primaryColor", primaryColor);
    field.Required("shaderColor", shaderColor);
    field.Required("mannequinColor", mannequinColor);
    field.Required("mannequinShader", mannequinShader);
}

void EpidermisColorOption::Fields(Archive& field) {
    // The shared colours are read first, then the two fields that only skin tones have.
    SkinColorOption::Fields(field);
    field.Required("faceDetailColor", faceDetailColor);
    field.Required("defaultMouthColorId", defaultMouthColorId);
}

void BaseSkinOption::Fields(Archive& field) {
    BaseItemData::Fields(field);
    field("enabled", enabled);
    field("skinPaths", skinPaths);
}

void ShadedSkinOption::Fields(Archive& field) {
    BaseSkinOption::Fields(field);
    field("iconShader", iconShader);
}

void EpidermisOption::Fields(Archive& field) {
    BaseSkinOption::Fields(field);
    field("colors", colors);
}

void EyebrowsOption::Fields(Archive& field) {
    ShadedSkinOption::Fields(field);
    field("colorSlots", colorSlots);
    field("shadeSlots", shadeSlots);
}

SkinPaths EyesOption::GetSkinPaths(const SkinOptions&) const {
    return {fmt::format("eyes/eyes-{}", id)};
}

SkinPaths FaceDetailOption::GetSkinPaths(const SkinOptions&) const {
    return {fmt::format("face-markings/face-marking-{}", id)};
}

void HairOption::Fields(Archive& field) {
    ShadedSkinOption::Fields(field);
    field("randomizeWithFacialHair", randomizeWithFacialHair);
}

SkinPaths HairOption::GetSkinPaths(const SkinOptions& activeSkins) const {
    SkinPaths paths{fmt::format("hairstyles/hairstyle-{0}/hair-shadow-{0}", id)};
    const HeadgearOption* headgear = FindHeadgear(activeSkins);
    // Without any headgear in the list only the shadow is drawn, so even a bare head needs an
    // entry that hides nothing, such as the "None" headgear.
    if (!headgear) return paths;

    // Each part is a pair of skins, one for the colour and one for the shade, so they must be
    // added or left out together.
    const auto add = [&](std::string_view part) {
        paths.push_back(fmt::format("hairstyles/hairstyle-{0}/hairstyle-{0}-{1}-colour", id, part));
        paths.push_back(fmt::format("hairstyles/hairstyle-{0}/hairstyle-{0}-{1}-shader", id, part));
    };
    // Hair 4 under a hat that hides only the top keeps middle, back and back-upper: six paths, or
    // seven with the shadow.
    if (!headgear->hideMidHair) add("middle");
    if (!headgear->hideBackHair) add("back");
    if (!headgear->hideBackUpperHair) add("back-upper");
    if (!headgear->hideTopHair) add("top");
    return paths;
}

void FacialHairOption::Fields(Archive& field) {
    ShadedSkinOption::Fields(field);
    field("tuckedInBeard", tuckedInBeard);
}

SkinPaths FacialHairOption::GetSkinPaths(const SkinOptions& activeSkins) const {
    using enum HeadgearOption::BeardVisibility;
    const HeadgearOption* headgear = FindHeadgear(activeSkins);
    // No headgear counts as Full, so the beard shows as chosen.
    const auto visibility = headgear ? headgear->beardVisibility : Full;

    int beardId = id;
    if (visibility == None) beardId = NoneId;
    // A beard with id 5 whose tucked form has id 12 is drawn as facial-hair-12. One without a
    // tucked form keeps its own shape. Only the paths change, not the id in the player's record.
    if (visibility == Tucked && tuckedInBeard) beardId = tuckedInBeard->id;
    return {fmt::format("facial-hair/facial-hair-{0}/facial-hair-{0}-colour", beardId),
            fmt::format("facial-hair/facial-hair-{0}/facial-hair-{0}-shader", beardId)};
}

void MouthOption::Fields(Archive& field) {
    ShadedSkinOption::Fields(field);
    field("mouthType", mouthType);
}

SkinPaths MouthOption::GetSkinPaths(const SkinOptions&) const {
    // The four lip skins follow the id, but the open mouth is shared by type: any type other than
    // Smile uses the frown.
    return {fmt::format("mouth/mouth-bottom-lip/mouth-bottom-lip-colour-{}", id),
            fmt::format("mouth/mouth-bottom-lip/mouth-bottom-lip-shader-{}", id),
            fmt::format("mouth/mouth-top-lip/mouth-top-lip-colour-{}", id),
            fmt::format("mouth/mouth-top-lip/mouth-top-lip-shader-{}", id),
            mouthType == MouthType::Smile ? "mouth/mouth-open/mouth-smile" : "mouth/mouth-open/mouth-frown"};
}

}  // namespace Tessal
