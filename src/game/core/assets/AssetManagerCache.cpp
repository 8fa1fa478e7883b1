/*
 * Loads pictures and rigs on demand and shares each among its holders. The first load that
 * succeeds puts an entry under its key, later requests are answered from that entry, and every
 * such answer counts one more holder. RemoveAssetDependency counts one off and drops the entry
 * when nobody is left. Pictures and rigs share one map.
 */
#include <variant>

#include "base/Enum.h"
#include "base/Strings.h"
#include "cloud/Cloud.h"
#include "engine/assets/AssetLoader.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/CommonEvents.h"

namespace Tessal {

namespace {

constexpr int LoadAttempts = 3;

/// Gear goes by labels such as "Headgear/3". Any other label is a picture's name.
std::string PictureOf(const std::string& label) {
    // "Headgear/3" is loaded as "gear/headgear/3", but its key in the map stays "Headgear/3",
    // which is also what a holder passes to let go.
    static const Strings::Pattern gear("(Headgear|Armor|Weapon|Offhand)/[0-9]+");
    return gear.Matches(label) ? "gear/" + Strings::ToLower(label) : label;
}

}  // namespace

struct AssetManager::AddressableAsset {
    std::variant<Sprite, Rig> asset;
    AssetHandle handle;
    int numDependencies = 0;

    /// Two loads of one key may overlap. The later one only adds its holder to the entry of the earlier.
    template <class T>
    static T Hold(std::shared_ptr<AddressableAsset>& entry, const Loaded<T>& loaded) {
        // `entry` is the slot in the map itself, so filling it here stores the asset. Two
        // overlapping loads take the count from 0 to 1 and then to 2.
        if (!entry) entry = std::make_shared<AddressableAsset>(loaded.asset, loaded.handle);
        ++entry->numDependencies;
        CommonEvents::FireAddressableAssetLoaded();
        return loaded.asset;
    }

    template <class T>
    T HoldAgain() {
        ++numDependencies;
        // Throws std::bad_variant_access if the key holds the other kind, so a picture and a rig
        // must not share a key.
        return std::get<T>(asset);
    }
};

Task<Sprite> AssetManager::GetSpriteAsset(std::string label) {
    if (assetHandles.contains(label)) co_return assetHandles[label]->HoldAgain<Sprite>();

    for (int attempt = 0; attempt < LoadAttempts; ++attempt) {
        const Loaded<Sprite> loaded = co_await AssetLoader::LoadSprite(PictureOf(label));
        // The map is indexed only after a success. Indexing adds an empty entry, and one left by a
        // failed load would pass the `contains` test above and then be dereferenced as null.
        if (loaded.status == LoadStatus::Succeeded) co_return AddressableAsset::Hold(assetHandles[label], loaded);
    }
    co_return {};
}

Task<Rig> AssetManager::GetSkeletonDataAsset(std::string rig) {
    if (assetHandles.contains(rig)) co_return assetHandles[rig]->HoldAgain<Rig>();

    Telemetry& telemetry = App::cloud->telemetry;
    for (int attempt = 0; attempt < LoadAttempts; ++attempt) {
        const std::string number = std::to_string(attempt);
        // Set before the wait, so that a crash during the load shows which attempt was running.
        // The keys below carry the number, 0 to 2, so no attempt overwrites another's result.
        telemetry.SetCrashKey("lastSkeletonLoadAttempt", number);
        const Loaded<Rig> loaded = co_await AssetLoader::LoadRig(rig);
        telemetry.SetCrashKey("statusSkeletonLoadAttempt" + number, EnumName(loaded.status));
        telemetry.SetCrashKey("skeletonDataLoadAttempt" + number + "Null?", loaded.asset ? "False" : "True");
        if (loaded.status == LoadStatus::Succeeded) co_return AddressableAsset::Hold(assetHandles[rig], loaded);
    }
    co_return {};
}

void AssetManager::RemoveAssetDependency(const std::string& label) {
    const auto entry = assetHandles.find(label);
    // With two holders, the first call leaves 1 and keeps the entry; the second leaves 0 and drops
    // it.
    if (entry != assetHandles.end() && --entry->second->numDependencies < 1) ReleaseAssetByLabel(label);
}

// Pays no heed to the count: a direct call drops the entry however many holders it has.
void AssetManager::ReleaseAssetByLabel(const std::string& label) {
    assetHandles.erase(label);
}

}  // namespace Tessal
