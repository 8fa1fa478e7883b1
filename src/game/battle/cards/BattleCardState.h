#pragma once

#include <string>

#include "base/Event.h"
#include "game/battle/cards/CardData.h"

namespace Tessal {

class StatusEffectManager;

/// A copy of a card as it is shown and played: at its user's level, and with all that a battle changes about it.
/// It follows the statuses of both runners for as long as it exists. Hold it by shared_ptr.
class BattleCardState : public Tracked {
public:
    BattleCardState(const CardData* data, int battlerLevel, float battlerHealthMultiple = 1);
    BattleCardState(const BattleCardState&) = delete;
    BattleCardState& operator=(const BattleCardState&) = delete;

    bool IsPlayerCard() const { return playerCardData != nullptr; }
    bool IsEnemyCard() const { return enemyCardData != nullptr; }

    /// These three are for a player's card.
    int TotalEnergyCost() const;
    int TotalAdrenalineCost() const;
    /// For the quick-draw copy: it costs nothing from now on, whatever the statuses do.
    void MakeFree();

    int StatusEffectDamageModifier() const { return damageModifierFromOwnEffects + damageModifierFromOpponentEffects; }
    int TotalDamageModifier() const { return StatusEffectDamageModifier() + damageModifierFromCardUse; }
    /// What its extra damage and its user's defense add just now; 0 before it knows its opponent.
    int GetExtraDamage() const;
    std::string GetCardDescription() const;
    Ref<Runner> GetCardUser() const;

    /// Works its modifiers out anew. Either runner's manager gives the same result.
    void ProcessStatusEffects(const Ref<StatusEffectManager>& statusEffectManager);

    const CardEffects* cardEffects;
    const CardData* cardData;
    /// One of these two is null.
    const EnemyCardData* enemyCardData;
    const PlayerCardData* playerCardData;

    int energyModifier = 0;
    int adrenalineModifier = 0;
    /// Its view redraws it, and clears this.
    bool modifiersUpdated = false;
    int damageModifierFromCardUse = 0;
    int damageModifierFromOwnEffects = 0;
    int damageModifierFromOpponentEffects = 0;

    int battlerLevel;
    float battlerHealthMultiple;
    /// Its user's opponent, from the first status change on.
    Ref<Runner> opponent;

private:
    int HealthBase() const;
    void Refresh();
    void UpdateDamageModifiers(const StatusEffectManager& own, const StatusEffectManager& theirs);
    void UpdateFinisherCost(const StatusEffectManager& own);

    bool alwaysFree = false;
    Subscription statusChanges;
    Subscription intentRefreshes;
};

}  // namespace Tessal
