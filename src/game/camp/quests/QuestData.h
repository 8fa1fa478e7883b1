#pragma once

#include <string>
#include <vector>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/loot/LootInstance.h"

namespace Tessal {

class CollectableLootData;
class EnemyData;
class GearOption;
class HubData;
class RegionNodeData;
class RouteData;
class SpeakerData;

struct EnemyQuantity {
    void Fields(Archive& field);

    const EnemyData* enemy = nullptr;
    int quantity = 0;
};

struct RouteEnemyQuantity {
    void Fields(Archive& field);

    /// A route or an invasion.
    const RegionNodeData* route = nullptr;
    int quantity = 0;
};

/// What a quest asks. Each kind is a flag, followed by its parameters; a quest sets one flag.
struct QuestRequirements {
    void Fields(Archive& field);

    bool noRequirements = false;

    bool collectItems = false;
    LootRequirement item;

    bool getCosmetic = false;
    const GearOption* cosmetic = nullptr;

    bool findRoute = false;
    const RouteData* routeToFind = nullptr;

    bool findHub = false;
    const HubData* hubToFind = nullptr;

    bool findCollectable = false;
    const CollectableLootData* collectableToFind = nullptr;

    bool completeMilestones = false;
    std::vector<Milestones::Milestone> milestones;

    bool defeatSpecificEnemy = false;
    EnemyQuantity enemyToDefeat;

    bool defeatEnemiesAtLocation = false;
    RouteEnemyQuantity locationToDefeatEnemies;

    bool completeEvent = false;
    /// Opened at the final node of a run whose goal is this quest.
    std::string eventTemplate;
    int timesToCompleteEvent = 1;

    bool completeConversation = false;
    const SpeakerData* speaker = nullptr;
    std::string converesationLabel;
};

class QuestData : public Definition {
public:
    void Fields(Archive& field) override;
    void Check() const override;

    /// Whether the requirement is met now.
    bool ReadyToTurnIn() const;
    int MaxProgress() const;
    /// Both throw when the text was not written.
    std::string GetTitle() const;
    std::string GetDescription() const;

    int id = 0;
    std::string title;
    std::string description;
    Sprite avatar;
    Sprite routeImage;
    /// The text of the inactivity reminder while this is the first active quest.
    std::string notification;
    /// The experience reward, counted in kills.
    int numEnemiesOfExpReward = 0;
    std::vector<LootQuantity> rewards;
    QuestRequirements requirements;
};

}  // namespace Tessal
