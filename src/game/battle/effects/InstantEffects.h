#pragma once

#include "game/battle/effects/CardEffectType.h"

// The effects that are over once the card has been played. CardUseManager carries them out.

namespace Tessal {

class PlayerCardData;
class WoundCardData;

// ---- Damage

class DamageCardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    TooltipPages GetTooltip(int healthBase) const override;
    int SortOrder() const override { return applyToSelf ? 100 : 10; }
    /// Casual mode changes it, unless `ignoresDifficultyMode`.
    int GetAmount(int healthBase) const;
    /// Its line, with the number coloured when statuses change it.
    std::string Describe(int extraDamage, int statusModifier, int healthBase) const;

    float percentDamage = 0;
    bool ignoresDifficultyMode = false;
    bool applyToSelf = false;
    bool ignoreStatusEffects = false;
    bool ignoreDefense = false;
};

/// Adds to the card's damage when its own conditions hold.
class ExtraDamageCardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    int SortOrder() const override { return 11; }
    int GetAmount(int healthBase) const { return Scaled(percentDamage, healthBase); }

    float percentDamage = 0;
};

/// Adds the user's defense to the card's damage.
class DefenseAsDamageCardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    int SortOrder() const override { return 11; }
    int GetAmount(int defense) const { return Scaled(multiplier, defense); }

    float multiplier = 1;
};

/// Each use adds to that copy's damage, for the rest of the battle.
class ScalingDamageEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    int GetBonus(int healthBase) const { return Scaled(percentBonus, healthBase); }
    int GetMaxBonus(int healthBase) const { return GetBonus(healthBase) * maxStacks; }
    std::string Describe(int currentBonus, int healthBase) const;

    float percentBonus = 0;
    int maxStacks = 0;
};

class ShieldCrusherCardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;

    float damageMultiplier = 2;
};

class BypassThornsCardEffect : public CardEffectType {
public:
    std::string GetDescription(int healthBase) const override;
};

/// Heals the user by a multiple of the damage that got through.
class LifeLeechCardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;

    float multipleHealed = 1;
};

/// Damages the opponent, and destroys the user.
class ExplodeCardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    int GetAmount(int healthBase) const { return Scaled(percentDamage, healthBase); }

    float percentDamage = 0;
};

/// Interrupts a charge. Nobody loses a turn by it.
class StunCardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;

    int numTurns = 0;
};

// ---- Defense and cures

class DefenseCardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    int SortOrder() const override { return 20; }
    int GetAmount(int healthBase) const { return Scaled(percentDefense, healthBase); }

    float percentDefense = 0;
};

class DefenseMultiplierCardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;

    float multiplier = 0;
};

class CurePoisonCardEffect : public CardEffectType {
public:
    std::string GetDescription(int healthBase) const override;
};

// ---- Cards, energy and adrenaline

class DrawCardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    int SortOrder() const override { return 51; }

    int numCards = 0;
};

class DiscardCardsEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;

    int numCards = 0;
};

/// Adds copies of a card to the user's deck, for this battle.
class AddCardsToDiscardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;

    const PlayerCardData* card = nullptr;
    int quantity = 0;
};

class WoundCardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    int SortOrder() const override { return 1000; }

    const WoundCardData* card = nullptr;
    int quantity = 0;
    bool applyToSelf = false;
};

class GainEnergyCardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;

    int numEnergy = 0;
};

/// Each use changes that copy's cost, for the rest of the battle.
class EnergyCostIncrementEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;

    int increment = 0;
};

/// For a card without damage. One with damage builds adrenaline by its cost.
class GainAdrenalineCardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;

    int numAdrenaline = 0;
};

// ---- Kinds of card

class FiniteCardEffect : public CardEffectType {
public:
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    int SortOrder() const override { return 5; }
};

class FinisherCardEffect : public CardEffectType {
public:
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    int SortOrder() const override { return 6; }
};

class UnplayableCardEffect : public CardEffectType {
public:
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
};

class WoundCardDescription : public CardEffectType {
public:
    std::string GetDescription(int healthBase) const override;
    TooltipPages GetTooltip(int healthBase) const override;
    int SortOrder() const override { return 6; }
};

// ---- Enemies' moves. The last three are only words: a move's health window makes them true.

class PhaseChangeCardEffect : public CardEffectType {
public:
    void Fields(Archive& field);
    std::string GetDescription(int healthBase) const override;

    int newPhaseIndex = 0;
};

class FleeCardEffect : public CardEffectType {
public:
    std::string GetDescription(int healthBase) const override;
    int SortOrder() const override { return 9999; }
};

class DesperationCardEffect : public CardEffectType {
public:
    std::string GetDescription(int healthBase) const override;
};

class FrenzyCardDescription : public CardEffectType {
public:
    std::string GetDescription(int healthBase) const override;
    int SortOrder() const override { return 20; }
};

class IntimidateCardEffect : public CardEffectType {
public:
    std::string GetDescription(int healthBase) const override;
};

}  // namespace Tessal
