/*
 * Gives each kind of gear its display name, its icon and the rig skins that draw it, mostly
 * derived from the numeric id. Names come from the fixed tables below, while skin paths are
 * formatted from the id, so the rig's skins must follow the same numbering. A headgear's hide
 * flags and beard setting are only loaded here; the hair and beard options look them up in the
 * active list when they build their own paths.
 */
#include "game/platform/avatar/GearOption.h"

#include <span>

#include <fmt/core.h>

#include "base/Lists.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"

namespace Tessal {

TESSAL_DEFINITION(HeadgearOption);
TESSAL_DEFINITION(ArmorOption);
TESSAL_DEFINITION(WeaponOption);
TESSAL_DEFINITION(OffhandOption);

namespace {

// Entries are matched by `id` and not by position, so the tables may have gaps, as headgear does
// between 16 and 18.
struct GearName {
    int id;
    const char* name;
};

constexpr GearName HeadgearNames[] = {
    {0, "Moose Flaps"},      {1, "Street Viking"},   {2, "The Entertainer"}, {3, "Revenant Shroud"},
    {4, "Crusader's Pride"}, {5, "Devilish Charm"},  {6, "Reign of Terror"}, {7, "Big Game Hunter"},
    {8, "The Intellectual"}, {9, "Conjurer's Brim"}, {10, "Hive Mind"},      {11, "Fallen Crown"},
    {12, "Beak Breaker"},    {13, "Oldschool Cool"}, {14, "Rule Breaker"},   {15, "Outlander's Cowl"},
    {16, "Robertwo"},        {18, "Bare Bones"},     {19, "Stay Frosty"},    {20, "Ludovision"},
    {999, "None"},
};
constexpr GearName ArmorNames[] = {
    {0, "Swashbuckler"},     {1, "Studded Leather"},      {2, "Crescent Cuirass"},    {3, "Skulking Garb"},
    {4, "Crown Keeper"},     {5, "Cloven Trickster"},     {6, "Grave Danger"},        {7, "Law of the Lawless"},
    {8, "Rags to Stitches"}, {10, "Beespoke Tunic"},      {11, "Myrmidon's Calling"}, {12, "Knight Owl"},
    {13, "Gritty in Pink"},  {14, "Expeditioner's Coat"}, {15, "Savvy Sellsword"},    {16, "King of Thieves"},
};
constexpr GearName WeaponNames[] = {
    {0, "Herding Stick"},      {1, "Hurting Stick"}, {2, "Blade of Grass"}, {3, "Whisperwind"},    {4, "Skyblade"},
    {5, "Innerbloom Sceptre"}, {6, "Hexcalibur"},    {7, "Incisword"},      {8, "Paper Cut"},      {9, "Star Struck"},
    {10, "Fun-garde!"},        {11, "Mortal Coil"},  {12, "Fate's Edge"},   {13, "Trophy Hunter"}, {14, "Rockfall"},
    {15, "Emberglass"},        {17, "Scimistar"},
};
constexpr GearName ShieldNames[] = {
    {0, "Farmhand's Buckler"}, {2, "Steeltusk Barrier"}, {3, "Dark Star"},         {4, "Quill of the Warrior"},
    {5, "Waylay Bouqet"},      {6, "Death's Door"},      {7, "Bear Arms"},         {8, "Can It"},
    {10, "Carapavise"},        {11, "Vine's Eye"},       {12, "Vudezada Crest"},   {13, "Sigil of High Perch"},
    {14, "Timber Wolf"},       {15, "Sharply Dressed"},  {17, "Celestial Sphere"},
};

// An id without an entry still gets a readable name: armor 9 is not in its table and becomes
// "Armor 9".
std::string NameOf(int id, std::span<const GearName> names, std::string_view kind) {
    const GearName* found = FindIf(names, [&](const GearName& entry) { return entry.id == id; });
    return found ? found->name : fmt::format("{} {}", kind, id);
}

}  // namespace

void GearOption::Fields(Archive& field) {
    // The base fields are read first, so a definition can set both the common item fields and the
    // gear's own.
    BaseSkinOption::Fields(field);
    field("alwaysAvailable", alwaysAvailable);
}

Task<Sprite> GearOption::FetchIcon() const {
    // The key is built by the base class, and the sprite arrives later through the task, so a
    // caller has to await it.
    return App::assets->GetSpriteAsset(AddressableKey());
}

void HeadgearOption::Fields(Archive& field) {
    GearOption::Fields(field);
    field("hideTopHair", hideTopHair);
    field("hideMidHair", hideMidHair);
    field("hideBackUpperHair", hideBackUpperHair);
    field("hideBackHair", hideBackHair);
    field("hideEars", hideEars);
    field("beardVisibility", beardVisibility);
}

std::string HeadgearOption::ItemName() const {
    return NameOf(id, HeadgearNames, "Headgear");
}

// The other active skins are ignored, because what a hat hides is decided by the hair and beard,
// not by the hat.
SkinPaths HeadgearOption::GetSkinPaths(const SkinOptions&) const {
    return {fmt::format("head/headgear/headgear-{}", id)};
}

std::string ArmorOption::ItemName() const {
    return NameOf(id, ArmorNames, "Armor");
}

SkinPaths ArmorOption::GetSkinPaths(const SkinOptions&) const {
    // Armor 3 gives "torso/torso-neck-accessory/torso-neck-accessory-3" first, since this skin
    // sits one folder deeper and does not fit the pattern of the loop.
    SkinPaths paths{fmt::format("torso/torso-neck-accessory/torso-neck-accessory-{}", id)};
    for (const char* part :
         {"torso", "hip", "lower-arm-L", "lower-arm-R", "upper-arm-L", "upper-arm-R", "upper-leg-L", "upper-leg-R",
          "lower-leg-L", "lower-leg-R", "foot-L", "foot-R", "lower-foot-L", "lower-foot-R"}) {
        // The part name serves as both folder and prefix, so "foot-L" with id 3 becomes
        // "foot-L/foot-L-3". The fourteen parts and the neck make fifteen paths.
        paths.push_back(fmt::format("{0}/{0}-{1}", part, id));
    }
    // Extra skins from the definition add to the derived ones and do not replace them.
    Append(paths, skinPaths);
    return paths;
}

std::string WeaponOption::ItemName() const {
    return NameOf(id, WeaponNames, "Weapon");
}

SkinPaths WeaponOption::GetSkinPaths(const SkinOptions&) const {
    // A weapon is drawn from two skins that share its id, so both must exist in the rig for it to
    // look whole.
    return {fmt::format("weapons/weapon-handle/weapon-handle-{}", id),
            fmt::format("weapons/weapon-head/weapon-head-{}", id)};
}

std::string OffhandOption::ItemName() const {
    // Players see "Shield" for what the code calls an offhand, also in the fallback name, such as
    // "Shield 9".
    return NameOf(id, ShieldNames, "Shield");
}

SkinPaths OffhandOption::GetSkinPaths(const SkinOptions&) const {
    return {fmt::format("shields/shield-{}", id)};
}

}  // namespace Tessal
