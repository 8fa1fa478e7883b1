#pragma once

#include "engine/View.h"

namespace Tessal {

class BattleCardController;

/// The energy of the player's turn. Gains may take it above the maximum until the turn ends.
class EnergyController : public Component {
public:
    static constexpr int MAX_ENERGY = 3;

    void StartTurn();
    void Fade(float endAlpha, float duration, float delay);
    Routine SyncEnergyText(float delay);

    int energy = 0;

private:
    void OnCreate() override;
    void OnCardChosen(const Ref<BattleCardController>& card);
    void IncrementEnergy(int increment, float delay);

    CanvasGroup energyCg{this, "energyCg"};
    Text energyText{this, "energyText"};
};

}  // namespace Tessal
