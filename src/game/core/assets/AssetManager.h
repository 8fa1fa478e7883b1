#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "game/core/Forward.h"

namespace Tessal {

class LanguagePairToggle;
class Rig;

/// Turns the ids in saved records back into definitions, and keeps the pictures and rigs that views load on demand.
/// A lookup that misses gives null and logs an error, except where it is said to be quiet.
class AssetManager : public Component {
public:
    void Initialize();

    /// Null while the current game is not an adventure.
    const CardAdventureGameData* CurGame() const;
    const CardAdventureGameData* StoryData() const;
    const GameData* GetGame(GameTitle title) const;

    /// Active or not.
    const LanguagePairData* GetLanguagePair(int id) const;
    /// The active ones, by name.
    std::vector<const LanguagePairData*> GetAllLanguagePairs() const;

    // ---- From the current game, which must be an adventure

    /// Quiet.
    const PlayerCardData* GetCard(int id) const;
    /// Quiet.
    const CollectableLootData* GetCollectable(int id) const;
    const ResourceLootData* GetResource(int id) const;
    const ItemLootData* GetItem(int id) const;
    const RecipeLootData* GetRecipe(int id) const;
    const QuestData* GetQuest(int id) const;
    const OmenData* GetOmen(int id) const;
    const SkinData* GetSkin(int id) const;
    const SkinData* GetCurrentSkin() const;
    const RegionNodeData* GetRegionNode(int id) const;
    /// These three are quiet about a node of another kind.
    const RouteData* GetRoute(int id) const;
    const InvasionData* GetInvasion(int id) const;
    const FrontierData* GetFrontier(int id) const;

    // ---- Loading on demand. Each answer that is not empty makes the caller a holder of its key.

    /// Empty after three failed attempts.
    Task<Sprite> GetSpriteAsset(std::string label);
    Task<Rig> GetSkeletonDataAsset(std::string rig);
    /// One holder lets go, and the last one releases the asset. Harmless for a key that is not loaded.
    void RemoveAssetDependency(const std::string& label);
    void ReleaseAssetByLabel(const std::string& label);

    const AvatarAssets* avatar = nullptr;
    std::vector<const GameData*> games;
    std::vector<const LanguagePairToggle*> languagePairs;

private:
    struct AddressableAsset;

    std::map<std::string, std::shared_ptr<AddressableAsset>> assetHandles;
};

}  // namespace Tessal
