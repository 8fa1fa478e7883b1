/*
 * Declares the kinds of status a runner can carry, each a subclass that holds its strength as data
 * and turns it into amounts and texts. The objects are shared descriptions: a StatusEffectState
 * points to one and keeps the running stack count and scaling level itself. StatusEffectManager
 * finds a kind by dynamic cast, so the class itself is the identity of a status, and some classes
 * need no fields of their own. Amount getters are const and take the health base as an argument,
 * so one effect object can serve causers of different levels.
 */
#pragma once

#include "game/battle/effects/CardEffectType.h"

// The effects that stay on a runner, in its StatusEffectManager.

namespace Tessal {

// ---- Damage dealt and taken

class FuryCardEffect : public StatusEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    // Names neither turn time, so by default Fury is in neither group that ticks, which fits the
    // "Permanently" in its tooltip.
    TickTime BaseTickTimeType() const override { return TickTime::None; }

    // A fraction: 0.1 stands for 10 percent per stack.
    float percentPerStack = 0.1f;
};

class DamageMultiplierStatusEffect : public StatusEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;

    // A whole factor and not a bonus: 1.5 means one and a half times the damage, and 1 would
    // change nothing.
    float multiplier = 0;
};

class FatigueCardEffect : public StatusEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;

    // Negative, because it is a bonus that takes away: -0.4 is described as 40 percent less damage
    // dealt.
    float damageBonus = -0.4f;
};

class ExposeCardEffect : public StatusEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    TickTime BaseTickTimeType() const override { return TickTime::StartOfTurn; }

    // Positive, unlike the one in FatigueCardEffect: 0.5 is described as 50 percent more damage
    // received by the carrier.
    float damageBonus = 0.5f;
    // Within this class it changes the wording of the description and nothing else.
    bool applyToSelf = false;
};

/// Only an omen gives it.
class ValorCardEffect : public StatusEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;

    // Kept negative in spite of its name; the tooltip drops the sign.
    float damageReduction = -0.25f;
};

// ---- Those that tick

class PoisonCardEffect : public PoisonEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    // For a status in play, StatusEffectState::HealthBase gives the base for the level of whoever
    // caused it, so the same poison can hurt more when a stronger runner applies it.
    int GetDamagePerTick(int healthBase) const { return Scaled(damagePerTick, healthBase); }

    float damagePerTick = 0;
};

/// A poison whose ticks heal its carrier's opponent.
class LeechOverTimeEffect : public PoisonEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    int GetLeechAmount(int healthBase) const { return Scaled(leechPerTick, healthBase); }
    // Scales the leeched amount and not the health base. If a tick leeches 10, a multipleHealed of
    // 0.5 heals 5. The leech is already a whole number at this point, so its rounding carries over
    // into the healing.
    int GetHealAmount(int healthBase) const { return Scaled(multipleHealed, GetLeechAmount(healthBase)); }

    float leechPerTick = 0;
    // A multiple of the damage: the default 1 heals as much as the tick deals.
    float multipleHealed = 1;
};

/// Without stacks it only heals on use.
class HealCardEffect : public StatusEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    // The one class here that sets its own place in the order; the others keep what their base
    // gives.
    int SortOrder() const override { return 30; }
    TickTime BaseTickTimeType() const override { return TickTime::StartOfTurn; }
    // The heal on use and the heal per tick have separate strengths, so an effect can have either
    // one or both.
    int GetHealthOnUse(int healthBase) const { return Scaled(percentHealedOnUse, healthBase); }
    int GetHealthPerTick(int healthBase) const { return Scaled(percentHealedPerTick, healthBase); }

    float percentHealedOnUse = 0;
    float percentHealedPerTick = 0;
};

/// Any `shieldOnUse` above 0 gives one tick's worth at once.
class ShieldOverTimeEffect : public StatusEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    TickTime BaseTickTimeType() const override { return TickTime::StartOfTurn; }
    int GetShieldAmount(int healthBase) const { return Scaled(shieldPerTick, healthBase); }

    float shieldOnUse = 0;
    float shieldPerTick = 0;
};

// ---- Defense, and answers to being hit

class ReinforcedEffect : public StatusEffectType {
public:
    // There is no strength to tune, so the class adds no Fields of its own: having the status is
    // what keeps ResetDefense from clearing the defense.
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
};

class ThornsCardEffect : public StatusEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    TickTime BaseTickTimeType() const override { return TickTime::StartOfTurn; }
    int GetDamage(int healthBase) const { return Scaled(damagePerHit, healthBase); }

    float damagePerHit = 0.1f;
};

class ShortTemperCardEffect : public StatusEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;

    // A chance from 0 to 1: 0.3 is shown as 30 percent.
    float percentChance = 0.3f;
    // Held by value, so it lives exactly as long as this effect. A StatusEffectState made from it
    // would keep a bare pointer, so this object must then neither move nor go away before that
    // state.
    FuryCardEffect furyEffect;
};

// ---- Adrenaline and combinations

/// Lets its carrier's `whenBoosted` effects apply.
class BoostCardEffect : public StatusEffectType {
public:
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    // HasBoost asks only whether the status is there, so more stacks couldn't make it stronger.
    // The cap keeps repeated use from piling them up.
    int GetMaxStacks() const override { return 1; }
};

class FreeFinishersCardEffect : public StatusEffectType {
public:
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    int GetMaxStacks() const override { return 1; }
};

class DoubleAdrenalineGainEffect : public StatusEffectType {
public:
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
};

class DefenseOnAdrenalineEffect : public StatusEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    // Depends on the health base and not on how much adrenaline was gained, so a small gain and a
    // large one are worth the same defense.
    int GetAmount(int healthBase) const { return Scaled(percent, healthBase); }

    float percent = 0;
};

/// Empties the hero's adrenaline, and keeps it from being built.
class DrainCardEffect : public StatusEffectType {
public:
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
};

// ---- Charging and intents

class FocusCardEffect : public StatusEffectType {
public:
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    TickTime BaseTickTimeType() const override { return TickTime::StartOfTurn; }
};

// Keeps charging from being interrupted only under a condition on defense, whereas FocusCardEffect
// has none.
class UnstoppableForceCardEffect : public StatusEffectType {
public:
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
};

class UnpredictableCardEffect : public StatusEffectType {
public:
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
};

}  // namespace Tessal
