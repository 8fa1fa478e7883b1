#pragma once

#include <string>
#include <vector>

#include "game/platform/games/GameData.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/loot/LootInstance.h"

namespace Tessal {

class BoosterPackData;
class CollectableLootData;
class CollectionData;
class HeroData;
class HubData;
class ItemLootData;
class OmenData;
class PlayerCardData;
class QuestData;
class QuickDrawAbility;
class RecipeLootData;
class RegionData;
class RouteData;
class SkinData;
class WeaponData;
struct StartingCard;

/// The definition of the adventure game.
class CardAdventureGameData : public GameData {
public:
    CardAdventureGameData();
    ~CardAdventureGameData() override;

    void Fields(Archive& field) override;
    void Link() override;
    void Check() const override;

    void StartGame() const override;
    /// Starts or resumes the adventure, and fades to the scene at which the player stands.
    void StartGame(bool requireCurriculumLoaded) const;

    const HeroData* heroData = nullptr;
    Milestones::Milestone introCutsceneMilestone{};
    std::string introCutsceneTemplate;
    const RegionData* regionData = nullptr;

    // The catalogues are not authored: each holds every definition of its type, in the order of their ids.
    std::vector<const BoosterPackData*> boosterPacks;
    std::vector<const PlayerCardData*> cards;
    std::vector<const QuickDrawAbility*> quickDrawAbilities;
    std::vector<const ResourceLootData*> resources;
    std::vector<const ItemLootData*> items;
    std::vector<const RecipeLootData*> recipes;
    std::vector<const QuestData*> quests;
    std::vector<const RegionData*> regions;
    std::vector<const OmenData*> omens;
    std::vector<const SkinData*> skins;
    std::vector<const CollectionData*> collections;
    std::vector<const HubData*> hubs;

    const RouteData* startingRoute = nullptr;
    std::vector<const CollectableLootData*> startingCollectables;
    std::vector<StartingCard> startingCards;
    /// These two hold only ids and quantities.
    std::vector<LootInstance> startingItems;
    std::vector<LootInstance> startingResources;
    std::vector<const RecipeLootData*> startingRecipes;
    std::vector<const WeaponData*> startingWeapons;
    std::vector<const LootData*> tutorialLoot;
};

}  // namespace Tessal
