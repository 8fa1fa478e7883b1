#pragma once

#include <string>

#include "engine/View.h"

namespace Tessal {

class FrontierBattleType;
class InvasionBattleType;
class StandaloneBattleType;

/// Runs the battle scene of an invasion's wave or a frontier fight, whichever the adventure has chosen, and goes back
/// to the camp when it ends or is quit.
class StandaloneBattleManager : public Component {
public:
    void StartBattle();
    void OnBattleComplete(bool success);
    void ReturnToCamp();

    bool OnInvasion() const { return onInvasion; }
    Ref<StandaloneBattleType> Battle() const { return battle; }

private:
    void OnCreate() override;
    void OnStart() override;
    Routine TryStartBattle(float delay);

    Setting<std::string> battleTemplate{this, "battleTemplate", "Battle"};
    SceneObject battleParent{this, "battleParent"};
    Link<InvasionBattleType> invasionBattle{this, "invasionBattle"};
    Link<FrontierBattleType> frontierBattle{this, "frontierBattle"};

    bool onInvasion = false;
    Ref<StandaloneBattleType> battle;
    bool leaving = false;
};

}  // namespace Tessal
