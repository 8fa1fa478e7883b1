#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tessal {

class CardAdventureGameData;
class EnemyData;
class FrontierData;
class GearOption;
class InvasionData;
class LootData;
class LootTable;
class RegionNodeData;
class RouteData;
class SpeakerData;

/// What the story's content must hold as a whole: every line that a conversation plays is in the line table and every
/// row of the table is played; every template, rig, picture and sound that a definition names is there; every card,
/// recipe, collectable, item and piece of gear can be obtained; every quest's requirement can be met; and every map
/// point and hub is found by the time the story needs it. Each broken rule comes back in words.
///
/// The lists hold what is loaded; a check of spoiled content hands in others.
struct StoryContent {
    /// Taken from what is loaded. `sceneLoot` and `offeredGear` stay empty.
    static StoryContent Loaded();

    /// The quest by whose start each map point is found (route 0 is found from the first): the developer panel's jump
    /// to a quest finds them so, and the story must too.
    static constexpr std::pair<int, int> RouteFoundBy[] = {
        {1, 2},   {2, 4},   {3, 8},   {4, 9},   {5, 13},  {6, 15},  {7, 16},  {8, 20},  {9, 23}, {10, 25},
        {11, 29}, {12, 33}, {13, 34}, {14, 38}, {15, 41}, {16, 45}, {17, 49}, {18, 52}, {19, 55}};
    static constexpr std::pair<int, int> HubFoundBy[] = {{1, 6}, {2, 15}, {3, 38}};

    std::vector<std::string> BrokenRules() const;

    const CardAdventureGameData* game = nullptr;
    std::vector<const SpeakerData*> speakers;
    std::vector<const RouteData*> routes;
    std::vector<const InvasionData*> invasions;
    std::vector<const FrontierData*> frontiers;
    /// Loot that scenes give beside the definitions: the scavenger's finds, the frontier's medallions.
    std::vector<const LootData*> sceneLoot;
    /// Gear that is sold, given for levels or referrals, or brought by the scavenger.
    std::vector<const GearOption*> offeredGear;
};

}  // namespace Tessal
