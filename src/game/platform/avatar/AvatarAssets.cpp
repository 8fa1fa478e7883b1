/*
 * Serves the catalogue of what an avatar can wear or be coloured with, and resolves the ids in
 * avatar records and reward strings against it. Fields reads the lists, and Check refuses a
 * catalogue that cannot dress a default record. The lookups by id return pointers into the
 * catalogue, or null for an unknown id, and callers own nothing. GetOptionsFromState joins those
 * lookups into the list from which a figure is built.
 */
#include "game/platform/avatar/AvatarAssets.h"

#include <fmt/core.h>

#include "base/Lists.h"
#include "base/Strings.h"
#include "game/platform/avatar/AvatarSaveData.h"

namespace Tessal {

TESSAL_DEFINITION(AvatarAssets);

namespace {

// Looks through disabled options too, so a record keeps an option that Enabled no longer offers
// for choice.
template <class Option>
const Option* WithId(const std::vector<const Option*>& options, int id) {
    return FirstOrNull(options, [&](const Option* option) { return option->id == id; });
}

// For colours, which the catalogue holds by value: the result points into the vector and is good
// only while that stays unchanged. The constraint keeps lists of pointers out of this overload.
template <std::derived_from<SkinColorOption> Option>
const Option* WithId(const std::vector<Option>& colors, int id) {
    return FindIf(colors, [&](const Option& color) { return color.id == id; });
}

template <class Option>
std::vector<const Option*> Enabled(const std::vector<const Option*>& options) {
    return Where(options, [](const Option* option) { return option->enabled; });
}

}  // namespace

// The lookup by name runs once, on the first call; later calls return the same reference.
const AvatarAssets& AvatarAssets::Get() {
    static const AvatarAssets& catalogue = Definitions::Get<AvatarAssets>("avatar-assets");
    return catalogue;
}

// Only the first two are Required. The lists are tested in Check by what they must contain: an
// empty armor list, say, fails there because the default armour id finds nothing.
void AvatarAssets::Fields(Archive& field) {
    field.Required("defaultItemSprite", defaultItemSprite);
    field.Required("epidermisOption", epidermisOption);
    field("hairOptions", hairOptions);
    field("facialHairOptions", facialHairOptions);
    field("eyebrowOptions", eyebrowOptions);
    field("eyeOptions", eyeOptions);
    field("faceOptions", faceOptions);
    field("faceDetailOptions", faceDetailOptions);
    field("mouthOptions", mouthOptions);
    field("epidermisColors", epidermisColors);
    field("hairColors", hairColors);
    field("mouthColors", mouthColors);
    field("headgear", headgear);
    field("armor", armor);
    field("weapons", weapons);
    field("offhands", offhands);
    field("resources", resources);
    field("epidermisColorSlots", epidermisColorSlots);
    field("epidermisShadeSlots", epidermisShadeSlots);
    field("mouthColorSlots", mouthColorSlots);
    field("mouthShadeSlots", mouthShadeSlots);
    field("hairColorSlots", hairColorSlots);
    field("hairShadeSlots", hairShadeSlots);
    field("eyebrowColorSlots", eyebrowColorSlots);
    field("eyebrowShadeSlots", eyebrowShadeSlots);
    field("facialHairColorSlots", facialHairColorSlots);
    field("facialHairShadeSlots", facialHairShadeSlots);
}

void AvatarAssets::Check() const {
    const AvatarSaveData defaults;
    // A default record goes through the same lookup as a real one, weapons included, so all twelve
    // entries must resolve. One id without an option leaves a null and fails the catalogue.
    Require(!Contains(GetOptionsFromState(defaults, true), nullptr), "it needs every default option and piece of gear");
    Require(GetEpidermisColor(defaults.epidermisColorId) && GetHairColor(defaults.hairColorId) &&
                GetMouthColor(defaults.mouthColorId),
            "it needs the default skin, hair and lip colours");
    // The default lip colour tested above says nothing of those that the skins name, so each of
    // these is looked up as well.
    Require(All(epidermisColors, [&](const auto& skin) { return GetMouthColor(skin.defaultMouthColorId) != nullptr; }),
            "each skin colour's defaultMouthColorId must name a lip colour");
}

// This and the four lists below build a new vector on each call, but the pointers in it still lead
// to the catalogue's own options.
std::vector<const HairOption*> AvatarAssets::GetHair() const {
    return Enabled(hairOptions);
}

std::vector<const EyesOption*> AvatarAssets::GetEyes() const {
    return Enabled(eyeOptions);
}

std::vector<const EyebrowsOption*> AvatarAssets::GetEyebrows() const {
    return Enabled(eyebrowOptions);
}

std::vector<const FaceDetailOption*> AvatarAssets::GetFaceDetails() const {
    return Enabled(faceDetailOptions);
}

std::vector<const FacialHairOption*> AvatarAssets::GetFacialHair() const {
    return Enabled(facialHairOptions);
}

const HeadgearOption* AvatarAssets::GetHeadgear(int id) const {
    return WithId(headgear, id);
}

const ArmorOption* AvatarAssets::GetArmor(int id) const {
    return WithId(armor, id);
}

const WeaponOption* AvatarAssets::GetWeapon(int id) const {
    return WithId(weapons, id);
}

const OffhandOption* AvatarAssets::GetOffhand(int id) const {
    return WithId(offhands, id);
}

const ResourceData* AvatarAssets::GetResource(int id) const {
    return WithId(resources, id);
}

const EpidermisColorOption* AvatarAssets::GetEpidermisColor(int id) const {
    return WithId(epidermisColors, id);
}

const HairColorOption* AvatarAssets::GetHairColor(int id) const {
    return WithId(hairColors, id);
}

const MouthColorOption* AvatarAssets::GetMouthColor(int id) const {
    return WithId(mouthColors, id);
}

int AvatarAssets::TotalCosmeticsCount() const {
    return Count(armor) + Count(weapons) + Count(offhands) + Count(headgear) - 1;
}

SkinOptions AvatarAssets::GetOptionsFromState(const AvatarSaveData& state, bool includeWeapons) const {
    // epidermisOption is the same for every record: skins differ by colour, which Avatar applies
    // afterwards. The other entries are found by id, and an unknown id leaves a null in its place,
    // which is what Check looks for.
    SkinOptions options{
        epidermisOption,
        WithId(hairOptions, state.hairId),
        WithId(facialHairOptions, state.facialHairId),
        WithId(eyebrowOptions, state.eyebrowsId),
        WithId(eyeOptions, state.eyesId),
        WithId(faceOptions, state.faceId),
        WithId(faceDetailOptions, state.faceDetailId),
        WithId(mouthOptions, state.mouthId),
        GetArmor(state.armorId),
        GetHeadgear(state.headgearId),
    };
    // Weapon and offhand go together, at the end: without them the list has ten entries, with them
    // twelve.
    if (includeWeapons) {
        options.push_back(GetWeapon(state.weaponId));
        options.push_back(GetOffhand(state.offhandId));
    }
    return options;
}

PlatformItemInstance AvatarAssets::GetItemInstanceFromString(std::string_view reward) const {
    const std::vector<std::string> pieces = Strings::Split(reward, ":");
    // "gold:50" splits into "gold" and 50 and gives the gold resource with 50 as its amount, while
    // "weapon:12" reads the number as an id and gives weapon 12. "gold" alone or "gold:x" yields
    // no number and throws. Pieces after the second are not looked at.
    const std::optional<int> value = pieces.size() > 1 ? Strings::ParseInt(pieces[1]) : std::nullopt;
    if (!value) throw FormatError(fmt::format("A reward is a key, a colon and a number, not: {}", reward));

    const std::string& key = pieces[0];
    // The return type is spelled out because a lambda cannot deduce one from braced lists.
    const PlatformItemInstance item = [&]() -> PlatformItemInstance {
        if (key == "ludo") return {GetResource(ResourceData::LudosId), *value};
        if (key == "gold") return {GetResource(ResourceData::GoldId), *value};
        if (key == "weapon") return {GetWeapon(*value)};
        if (key == "headgear") return {GetHeadgear(*value)};
        if (key == "armor") return {GetArmor(*value)};
        if (key == "offhand") return {GetOffhand(*value)};
        throw FormatError(fmt::format("No reward instance for reward key: {} in string: {}", key, reward));
    }();
    // A known key with an id that the catalogue lacks gets this far with null data, such as
    // "armor:999" when there is no armour 999.
    if (!item.data) throw FormatError(fmt::format("No item data found for reward: {}", reward));
    return item;
}

}  // namespace Tessal
