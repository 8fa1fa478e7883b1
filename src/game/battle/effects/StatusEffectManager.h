#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Lists.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Fields.h"
#include "game/battle/effects/StatusEffects.h"

namespace Tessal {

/// One status on one runner.
class StatusEffectState {
public:
    StatusEffectState(const StatusEffectType* type, int startingStacks, int scalingLevel)
        : type(type), numStacks(startingStacks), skipTick(type->skipFirstTick), scalingLevel(scalingLevel) {}

    void AddStack(int numTurns);
    void Age();

    bool TicksStartOfTurn() const { return type->GetTickTimeType() == CardEffectType::TickTime::StartOfTurn; }
    bool TicksEndOfTurn() const { return type->GetTickTimeType() == CardEffectType::TickTime::EndOfTurn; }
    /// Its stacks, and empty for a permanent one.
    std::string GetIconText() const;
    /// Of its scaling level.
    int HealthBase() const;

    /// Null when it is of another kind.
    template <class Effect>
    const Effect* As() const {
        return dynamic_cast<const Effect*>(type);
    }

    /// It belongs to the card or the omen that caused the status.
    const StatusEffectType* type;
    int numStacks;
    bool skipTick;
    /// The level of whoever caused it.
    int scalingLevel;
};

using StatusEffectStates = std::vector<std::shared_ptr<StatusEffectState>>;

/// A runner's statuses and its defense. Every change of the statuses raises AdventureEvents::OnStatusEffectChange.
class StatusEffectManager : public Component {
public:
    void Initialize(Ref<Runner> carrier);
    /// Empty while the hero has no enemy.
    Ref<Runner> Opponent() const;

    /// A status of the same kind only takes its stacks, and keeps its own strength and level.
    void AddEffect(std::shared_ptr<StatusEffectState> newEffect);
    void RemoveAllEffects();
    void RemoveNegativePlayerEffects();
    /// In the order in which they tick.
    StatusEffectStates GetStartOfTurnStatusEffects() const;
    StatusEffectStates GetEndOfTurnStatusEffects() const;
    void AgeStatusEffects(CardEffectType::TickTime tickTime);

    /// Defense changes at once, and the HUD shows it after the delay.
    void IncrementDefense(int defense, float updateUiDelay);
    int MultiplyDefense(float multiplier, float updateUiDelay);
    /// Unless it is Reinforced.
    void ResetDefense();

    /// The status of that kind, or null.
    template <class Effect>
    const StatusEffectState* Find() const {
        return FirstOrNull(statusEffects, [](const auto& state) { return state->template As<Effect>(); }).get();
    }
    /// Its effect, or null.
    template <class Effect>
    const Effect* FindEffect() const {
        const StatusEffectState* state = Find<Effect>();
        return state ? state->As<Effect>() : nullptr;
    }

    bool HasBoost() const { return Find<BoostCardEffect>(); }
    bool HasDoubleAdrenalineGain() const { return Find<DoubleAdrenalineGainEffect>(); }
    bool HasFreeFinishers() const { return Find<FreeFinishersCardEffect>(); }
    bool HasShortTemper() const { return Find<ShortTemperCardEffect>(); }
    bool IsDrained() const { return Find<DrainCardEffect>(); }
    bool IsExposed() const { return Find<ExposeCardEffect>(); }
    bool IsFocused() const { return Find<FocusCardEffect>(); }
    bool IsPoisoned() const { return Find<PoisonEffectType>(); }
    bool IsUnstoppable(int finalDamageFromAttack) const;
    int GetThornsDamage() const;

    /// In order of arrival.
    StatusEffectStates statusEffects;
    Ref<Runner> runner;
    int curDefense = 0;

private:
    void OnCreate() override;
    void OnAdrenalineChange(int change, float delay);
    void UpdateDefenseUi(float delay);
    StatusEffectStates TickingAt(CardEffectType::TickTime tickTime) const;

    Setting<Sound> sfxPassiveBonus{this, "sfxPassiveBonus", Sound("sfx/passive-bonus")};
};

}  // namespace Tessal
