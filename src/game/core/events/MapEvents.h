#pragma once

#include <vector>

#include "base/Event.h"
#include "game/core/Forward.h"

namespace Tessal {

/// The nodes of a route, during a run.
class MapEvents {
public:
    // ---- A node was selected

    static inline Event<> OnBattleStart;
    static void FireBattleStart() { OnBattleStart.Raise(); }

    static inline Event<> OnEventStart;
    static void FireEventStart() { OnEventStart.Raise(); }

    static inline Event<> OnTreasureNodeStart;
    static void FireTreasureNodeStart() { OnTreasureNodeStart.Raise(); }

    static inline Event<> OnMaterialsNodeStart;
    static void FireMaterialseNodeStart() { OnMaterialsNodeStart.Raise(); }

    static inline Event<> OnRestNodeStart;
    static void FireRestNodeStart() { OnRestNodeStart.Raise(); }

    static inline Event<const RouteData*> OnPathFound;
    static void FirePathFound(const RouteData* routeFound) { OnPathFound.Raise(routeFound); }

    static inline Event<const HubData*> OnHubFound;
    static void FireHubFound(const HubData* hubFound) { OnHubFound.Raise(hubFound); }

    // ---- What came of it

    /// A story event starts a battle.
    static inline Event<std::vector<const EnemyData*>> OnCustomBattleStart;
    static void FireCustomBattleStart(const std::vector<const EnemyData*>& enemies) {
        OnCustomBattleStart.Raise(enemies);
    }

    static inline Event<> OnNodeComplete;
    static void FireNodeComplete() { OnNodeComplete.Raise(); }

    static inline Event<> OnNodeCompleteAnimationStart;
    static void FireNodeCompleteAnimationStart() { OnNodeCompleteAnimationStart.Raise(); }

    /// Not for a node that was completed silently.
    static inline Event<> OnNodeCompleteAnimationEnd;
    static void FireNodeCompleteAnimationEnd() { OnNodeCompleteAnimationEnd.Raise(); }

    /// The run's goal was reached.
    static inline Event<> OnAdventureComplete;
    static void FireAdventureComplete() { OnAdventureComplete.Raise(); }
};

}  // namespace Tessal
