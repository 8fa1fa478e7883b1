/*
 * Reads, checks, edits and stores an avatar record as plain ids. One table, IdFields, pairs each
 * JSON key with a member pointer and the ids the catalogue allows, and both Initialize and
 * GetSaveState walk it, so reading and writing use the same keys. The editing methods set members
 * directly without consulting the table. SanitizeData therefore sends the record through its own
 * JSON form to apply the checks again. The table is built on first use, so the catalogue and the
 * regions must be loaded before any record is read or written.
 */
#include "game/platform/avatar/AvatarSaveData.h"

#include <nlohmann/json.hpp>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "game/adventure/world/RegionData.h"
#include "game/adventure/world/RegionNodeData.h"
#include "game/core/App.h"
#include "game/core/services/Analytics.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

constexpr float FaceDetailChance = 0.6f;
constexpr float FacialHairChance = 0.4f;

// Catalogue lists hold either pointers to options or colour values, and the branch is settled at
// compile time so that one helper serves both.
template <class Entry>
std::vector<int> IdsOf(const std::vector<Entry>& entries) {
    std::vector<int> ids;
    for (const Entry& entry : entries) {
        if constexpr (std::is_pointer_v<Entry>) {
            ids.push_back(entry->id);
        } else {
            ids.push_back(entry.id);
        }
    }
    return ids;
}

// A new id member needs a row in ListIdFields, or it is neither read nor saved. The member pointer
// lets one loop reach every row's field in any record.
struct IdField {
    const char* key;
    int AvatarSaveData::* member;
    std::vector<int> validIds;
};

/// In the order in which they are stored.
std::vector<IdField> ListIdFields() {
    const AvatarAssets& assets = AvatarAssets::Get();
    // Backgrounds are stored as region node ids, so the valid ones are gathered from all regions
    // into one flat list.
    std::vector<int> regionNodeIds;
    for (const RegionData* region : Definitions::All<RegionData>()) Append(regionNodeIds, IdsOf(region->nodes));
    return {
        {"epidermisColorId", &AvatarSaveData::epidermisColorId, IdsOf(assets.epidermisColors)},
        {"hairColorId", &AvatarSaveData::hairColorId, IdsOf(assets.hairColors)},
        {"mouthColorId", &AvatarSaveData::mouthColorId, IdsOf(assets.mouthColors)},
        {"eyesId", &AvatarSaveData::eyesId, IdsOf(assets.eyeOptions)},
        {"faceId", &AvatarSaveData::faceId, IdsOf(assets.faceOptions)},
        {"faceDetailId", &AvatarSaveData::faceDetailId, IdsOf(assets.faceDetailOptions)},
        {"hairId", &AvatarSaveData::hairId, IdsOf(assets.hairOptions)},
        {"facialHairId", &AvatarSaveData::facialHairId, IdsOf(assets.facialHairOptions)},
        {"eyebrowsId", &AvatarSaveData::eyebrowsId, IdsOf(assets.eyebrowOptions)},
        {"mouthId", &AvatarSaveData::mouthId, IdsOf(assets.mouthOptions)},
        {"headgearId", &AvatarSaveData::headgearId, IdsOf(assets.headgear)},
        {"armorId", &AvatarSaveData::armorId, IdsOf(assets.armor)},
        {"weaponId", &AvatarSaveData::weaponId, IdsOf(assets.weapons)},
        {"offhandId", &AvatarSaveData::offhandId, IdsOf(assets.offhands)},
        {"backgroundId", &AvatarSaveData::backgroundId, regionNodeIds},
    };
}

// Built once and then shared, since collecting the lists walks the whole catalogue. Entries added
// to the catalogue later would not count as valid.
const std::vector<IdField>& IdFields() {
    static const std::vector<IdField> fields = ListIdFields();
    return fields;
}

// Gives nothing for a missing key, a boolean, null, an array or an object, which lets callers
// choose the fallback with value_or.
std::optional<int> ReadInt(const Json& state, std::string_view key) {
    const auto value = state.find(key);
    if (value == state.end()) return std::nullopt;
    if (value->is_string()) return Strings::ParseInt(value->get<std::string>());
    if (!value->is_number()) return std::nullopt;

    // The range is tested while the number is still a double, because converting one that does not
    // fit an int is undefined. So 3000000000 gives nothing instead of a wrapped id.
    const auto number = value->get<double>();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? std::optional(RoundToInt(number)) : std::nullopt;
}

}  // namespace

void AvatarSaveData::Initialize(const Json& state) {
    // A fresh record supplies the fallbacks, so values already in this object never survive a
    // second Initialize.
    const AvatarSaveData defaults;
    for (const auto& [key, member, validIds] : IdFields()) {
        this->*member = GetAvatarPropertyId(state, key, defaults.*member, validIds);
    }
    numCustomizations = ReadInt(state, "numCustomizations").value_or(0);
}

int AvatarSaveData::GetAvatarPropertyId(const Json& state, std::string_view key, int defaultId,
                                        const std::vector<int>& validIds) {
    // With "hairId" stored as "7", the text is parsed to 7 and kept if the catalogue has hair 7,
    // otherwise the default 0 is used. The default itself is returned without being checked.
    const int id = ReadInt(state, key).value_or(defaultId);
    return Contains(validIds, id) ? id : defaultId;
}

Json AvatarSaveData::GetSaveState() const {
    Json state = Json::object();
    for (const IdField& field : IdFields()) state[field.key] = this->*field.member;
    state["numCustomizations"] = numCustomizations;
    return state;
}

void AvatarSaveData::SanitizeData() {
    // The counter passes through unchanged, while an id outside its list falls back to its
    // default.
    Initialize(GetSaveState());
}

void AvatarSaveData::RandomizeAesthetic() {
    const AvatarAssets& assets = AvatarAssets::Get();
    epidermisColorId = Random::Pick(assets.epidermisColors).id;
    hairColorId = Random::Pick(assets.hairColors).id;
    mouthColorId = Random::Pick(assets.mouthColors).id;
    eyesId = Random::Pick(assets.eyeOptions)->id;

    const bool marked = Random::Range(0.f, 1.f) <= FaceDetailChance;
    // A draw of 0.25 is within 0.6 and picks a marking, while 0.75 stores NoneId.
    faceDetailId = marked ? Random::Pick(assets.faceDetailOptions)->id : BaseSkinOption::NoneId;

    const HairOption* hair = Random::Pick(assets.hairOptions);
    hairId = hair->id;
    // The hairstyle must be picked first, as it can rule a beard out. Beards thus appear in at
    // most about 40% of results, and less often when some styles forbid them.
    const bool bearded = Random::Range(0.f, 1.f) <= FacialHairChance && hair->randomizeWithFacialHair;
    facialHairId = bearded ? Random::Pick(assets.facialHairOptions)->id : BaseSkinOption::NoneId;

    eyebrowsId = Random::Pick(assets.eyebrowOptions)->id;
    mouthId = Random::Pick(assets.mouthOptions)->id;
}

void AvatarSaveData::SaveAvatarChanges() {
    // Stops at the largest int, since going past it would be signed overflow.
    if (numCustomizations < std::numeric_limits<int>::max()) ++numCustomizations;
    Log::Info("Saving avatar changes, customizations: {}", numCustomizations);
    App::save->SaveUser();
}

void AvatarSaveData::EquipCosmetic(const GearOption* gear) {
    using enum BaseItemData::ItemType;
    // The null test comes first, so a null gear or an item of another type changes no id, though
    // the save below still happens.
    const auto is = [&](BaseItemData::ItemType type) { return gear && gear->TypeId() == type; };
    if (is(Headgear)) headgearId = gear->id;
    if (is(Armor)) armorId = gear->id;
    if (is(Weapon)) weaponId = gear->id;
    if (is(Offhand)) offhandId = gear->id;
    App::save->SaveUser();
}

void AvatarSaveData::SetBackgroundId(int id) {
    Log::Info("Setting background ID: {}", id);
    backgroundId = id;
    App::save->SaveUser();
}

void AvatarSaveData::TrackAvatarSelections() const {
    // Only the ten ids of the body and face are sent. Gear, background and the counter are left
    // out.
    const Analytics::Parameters selections{
        {"avatarEpidermisColorId", epidermisColorId},
        {"avatarHairColorId", hairColorId},
        {"avatarMouthColorId", mouthColorId},
        {"avatarEyesId", eyesId},
        {"avatarFaceId", faceId},
        {"avatarFaceDetailId", faceDetailId},
        {"avatarHairId", hairId},
        {"avatarFacialHairId", facialHairId},
        {"avatarEyebrowsId", eyebrowsId},
        {"avatarMouthId", mouthId},
    };
    Analytics::LogEventDetailed("avatarCreated", selections);
    Log::Info("Saving avatar selections, hair: {}", hairId);
}

}  // namespace Tessal
