#pragma once

#include <string>

#include "game/battle/effects/TooltipData.h"

namespace Tessal {

class Archive;
class CardEffects;
class Runner;

/// One thing that a card does, with the conditions under which it does it. Amounts are authored as fractions of a
/// health base (BattlerData::GetBaseHealth), so that cards grow with their user's level.
class CardEffectType {
public:
    /// When a status ticks and ages. `DamageCard` is right after its carrier has attacked.
    enum class TickTime { EndOfTurn, StartOfTurn, None, DamageCard };

    virtual ~CardEffectType() = default;

    /// A derived class hides this, and calls it first.
    void Fields(Archive& field);

    bool CanBeApplied(const CardEffects& cardEffects, const Runner& cardUser, const Runner& opponent) const;
    /// The same, whether or not the user is boosted.
    bool PassesOpponentCriteria(const CardEffects& cardEffects, const Runner& opponent) const;

    virtual TickTime GetTickTimeType() const { return BaseTickTimeType(); }
    virtual TooltipPages GetTooltip(int /*healthBase*/) const { return {}; }
    bool HasCardTooltip() const;
    /// Its line on a card.
    virtual std::string GetDescription(int /*healthBase*/) const { return {}; }
    /// The condition that starts its line.
    std::string GetDescriptionBase() const;
    /// Lower ones come first on a card.
    virtual int SortOrder() const { return 50; }

    bool whenBoosted = false;
    /// It changes only the text.
    bool onDiscard = false;
    bool onEnemyExposed = false;
    bool onPoisoned = false;
    /// The same card stuns an opponent who is charging.
    bool onInterrupt = false;

protected:
    virtual TickTime BaseTickTimeType() const { return TickTime::EndOfTurn; }
};

/// An effect that stays on a runner. For most, a stack is a turn.
class StatusEffectType : public CardEffectType {
public:
    void Fields(Archive& field);

    TickTime GetTickTimeType() const override { return hasCustomTickTime ? customTickTime : BaseTickTimeType(); }
    int SortOrder() const override { return 100; }
    virtual int GetMaxStacks() const { return 99; }
    /// Among statuses that tick at the same moment, lower ones go first.
    virtual int GetTickOrder() const { return 1; }
    virtual bool IsPoison() const { return false; }

    /// Such as "× 3", and empty for a permanent one.
    std::string StackString() const;

    int numStacks = 0;
    bool skipFirstTick = false;
    /// It ticks, but never ages.
    bool permanent = false;
    bool hasCustomTickTime = false;
    TickTime customTickTime = TickTime::EndOfTurn;

protected:
    /// A page that this status's picture heads.
    TooltipData Page(std::string title, std::string description, TooltipData::Type type) const;
};

class PoisonEffectType : public StatusEffectType {
public:
    int GetTickOrder() const override { return 2; }
    bool IsPoison() const override { return true; }
};

/// `factor` times `amount`, to the nearest whole point.
int Scaled(float factor, int amount);
/// With at most 7 digits, and no zeros at the end.
std::string FormatNumber(float number);
/// 0.3 gives "30%".
std::string FormatPercent(float fraction);

}  // namespace Tessal
