#pragma once

#include <vector>

namespace Tessal {

class Archive;

/// What the player has reached in the story and the tutorials, and the routes and hubs found.
class Milestones {
public:
    /// Stored by number.
    enum class Milestone {
        None = 0,
        IntroCutsceneComplete = 1,
        BattleLost = 2,
        BattleTutorialComplete = 3,
        BoosterPackBought = 4,
        CardTutorialComplete = 5,
        RouteStarted = 6,
        RouteComplete = 7,
        RouteTutorialComplete = 8,
        ItemCrafted = 9,
        KeyItemFound = 10,
        BattleSystemTutorialComplete = 11,
        HasQuest = 12,
        ChampionTutorialComplete = 13,
        CompletedQuest = 14,
        // 15 is reserved.
        WeaponAbilityTutorialComplete = 16,
        WoundTutorialComplete = 17,
    };

    void Fields(Archive& field);
    /// Finds the starting route.
    void Initialize();

    /// True for None, so it suits a prerequisite.
    bool IsMilestoneComplete(Milestone milestone) const;
    /// False for None, so it suits an exclusion.
    bool IsMilestoneSetAndComplete(Milestone milestone) const;
    bool AllMilestonesComplete(const std::vector<Milestone>& milestones) const;
    void SetMilestoneComplete(Milestone milestone);
    void RemoveMilestone(Milestone milestone);

    bool IsRouteFound(int id) const;
    bool IsHubFound(int id) const;
    void SetRouteFound(int id);
    void SetHubFound(int id);

    std::vector<Milestone> completedMilestones;
    std::vector<int> foundHubs;
    std::vector<int> foundRoutes;
};

}  // namespace Tessal
