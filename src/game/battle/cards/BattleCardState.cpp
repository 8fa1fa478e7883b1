/*
 * Keeps one copy of a card in step with the battle, in what it costs and how hard it hits. A
 * status change, and for some cards an intent refresh too, leads to ProcessStatusEffects, which
 * tells user from opponent, stores the opponent and then works out the modifiers. The cost, damage
 * and description getters build on those stored values, so the opponent has to be known before
 * statuses can show in them.
 */
#include "game/battle/cards/BattleCardState.h"

#include "game/battle/cards/BattlerData.h"
#include "game/battle/effects/StatusEffectManager.h"
#include "game/battle/runners/Runner.h"
#include "game/core/events/AdventureEvents.h"

namespace Tessal {

namespace {

/// More than any card costs.
constexpr int FreeCostModifier = -99;

}  // namespace

BattleCardState::BattleCardState(const CardData* data, int battlerLevel, float battlerHealthMultiple)
    : cardEffects(&data->cardEffects),
      cardData(data),
      enemyCardData(dynamic_cast<const EnemyCardData*>(data)),
      playerCardData(dynamic_cast<const PlayerCardData*>(data)),
      battlerLevel(battlerLevel),
      battlerHealthMultiple(battlerHealthMultiple) {
    statusChanges = AdventureEvents::OnStatusEffectChange.Subscribe(
        this, [this](const Ref<StatusEffectManager>& changed) { ProcessStatusEffects(changed); });
    // Defense and charging change without any status changing, and extra damage may depend on either.
    if (cardEffects->defenseAsDamageEffect || cardEffects->extraDamageEffect) {
        intentRefreshes = AdventureEvents::OnRefreshIntent.Subscribe(this, [this] { Refresh(); });
    }
}

int BattleCardState::TotalEnergyCost() const {
    // The modifier may reach far below zero: after MakeFree a cost of 3 gives 3 - 99 = -96, which
    // counts as 0. On an enemy's card playerCardData is null, so this must not be called there.
    return std::max(0, playerCardData->energyCost + energyModifier);
}

int BattleCardState::TotalAdrenalineCost() const {
    return std::max(0, playerCardData->adrenalineUsed + adrenalineModifier);
}

void BattleCardState::MakeFree() {
    // Keeps ProcessStatusEffects from calling UpdateFinisherCost, which would overwrite both
    // modifiers at the next status change.
    alwaysFree = true;
    energyModifier = adrenalineModifier = FreeCostModifier;
}

int BattleCardState::HealthBase() const {
    return BattlerData::GetBaseHealth(battlerLevel);
}

int BattleCardState::GetExtraDamage() const {
    // The user is reached through the opponent, so without one neither part can be worked out.
    if (!opponent) return 0;
    int damage = 0;
    if (const auto& extra = cardEffects->extraDamageEffect;
        extra && extra->PassesOpponentCriteria(*cardEffects, *opponent)) {
        damage += extra->GetAmount(HealthBase());
    }
    if (const Ref<Runner> user = GetCardUser(); user && cardEffects->defenseAsDamageEffect) {
        damage += cardEffects->defenseAsDamageEffect->GetAmount(user->statusEffectManager->curDefense);
    }
    return damage;
}

std::string BattleCardState::GetCardDescription() const {
    return cardEffects->GetCardDescription("\n", battlerLevel, damageModifierFromCardUse, StatusEffectDamageModifier(),
                                           GetExtraDamage());
}

Ref<Runner> BattleCardState::GetCardUser() const {
    return opponent ? opponent->GetOpponent() : nullptr;
}

void BattleCardState::Refresh() {
    if (opponent) ProcessStatusEffects(opponent->statusEffectManager);
}

void BattleCardState::ProcessStatusEffects(const Ref<StatusEffectManager>& statusEffectManager) {
    modifiersUpdated = true;
    Ref<Runner> user = statusEffectManager->runner;
    Ref<Runner> target = statusEffectManager->Opponent();
    if (!target || !target->statusEffectManager) return;
    // The change may come from either runner's manager. When an enemy's card hears of the hero's
    // statuses, the hero starts out as user, false != true holds, and the two change places.
    if ((user->runnerType == Runner::RunnerType::Enemy) != IsEnemyCard()) std::swap(user, target);

    // Must be set before UpdateDamageModifiers, whose base includes GetExtraDamage, and that gives
    // 0 while there is no opponent.
    opponent = target;
    if (cardEffects->damageEffect) UpdateDamageModifiers(*user->statusEffectManager, *target->statusEffectManager);
    if (IsPlayerCard() && playerCardData->adrenalineUsed > 0 && !alwaysFree)
        UpdateFinisherCost(*user->statusEffectManager);
}

void BattleCardState::UpdateDamageModifiers(const StatusEffectManager& own, const StatusEffectManager& theirs) {
    // The modifiers are stored as amounts, not factors. With a base of 20, two stacks of Fury at
    // 0.25 add 10, and an Expose of 0.5 then adds half of 30, so 15. The own part is 10, the
    // opponent's 15, and the sum 45.
    const int base = cardEffects->damageEffect->GetAmount(HealthBase()) + damageModifierFromCardUse + GetExtraDamage();

    // Each status works on what the ones before it left.
    int damage = base;
    const auto addFraction = [&damage](float fraction) { damage += Scaled(fraction, damage); };
    if (const StatusEffectState* fury = own.Find<FuryCardEffect>()) {
        addFraction(fury->As<FuryCardEffect>()->percentPerStack * static_cast<float>(fury->numStacks));
    }
    if (const auto* nextHit = own.FindEffect<DamageMultiplierStatusEffect>()) addFraction(nextHit->multiplier - 1);
    if (const auto* fatigue = own.FindEffect<FatigueCardEffect>()) addFraction(fatigue->damageBonus);
    damageModifierFromOwnEffects = damage - base;

    if (const auto* expose = theirs.FindEffect<ExposeCardEffect>()) addFraction(expose->damageBonus);
    if (const auto* valor = theirs.FindEffect<ValorCardEffect>()) addFraction(valor->damageReduction);
    damageModifierFromOpponentEffects = damage - base - damageModifierFromOwnEffects;
}

void BattleCardState::UpdateFinisherCost(const StatusEffectManager& own) {
    const bool free = own.HasFreeFinishers();
    // Both are set, not added to, so that running this at status change after status change
    // doesn't pile up discounts.
    energyModifier = free ? -playerCardData->energyCost : 0;
    adrenalineModifier = free ? -playerCardData->adrenalineUsed : 0;
}

}  // namespace Tessal
