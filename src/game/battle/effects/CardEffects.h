/*
 * Keeps one optional slot for each kind of effect; whether a slot is filled is the only record
 * that the card has that effect. Fields fills slots from authored data, and the lists and the
 * description walk them through ForEachKind, so there is no second list to keep in step. Code that
 * wants one particular effect can read its slot by concrete type, while the lists hand out base
 * pointers for code that treats the kinds alike.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/effects/InstantEffects.h"
#include "game/battle/effects/StatusEffects.h"

namespace Tessal {

/// What a card or an omen does: at most one effect of each kind.
class CardEffects {
public:
    // Fills the slot of each known key it finds. An absent key does not empty a slot filled
    // earlier.
    void Fields(Archive& field);

    /// Those that it has, in the order below. That is the order of texts, tooltips and boons; play has its own.
    std::vector<const CardEffectType*> AllActiveEffects() const;
    // These pointers, like those in the other two effect lists, lead into the slots of this
    // object. They own nothing, and dangle once the object is destroyed or the slot is reset or
    // filled again.
    std::vector<const StatusEffectType*> AllStatusEffects() const;
    std::vector<const CardEffectType*> AllEffectsWithCardTooltips() const;
    /// The authored keys of those that it has, and of every kind there is, in the order below.
    std::vector<std::string_view> ActiveKeys() const;
    // Needs no card. The views are of string literals, so they outlive any object.
    static std::vector<std::string_view> AllKeys();

    /// A line for each effect.
    std::string GetCardDescription(std::string_view joinString, int battlerLevel, int damageModifierFromCardUse = 0,
                                   int statusEffectDamageModifier = 0, int extraDamage = 0) const;

    // The sequence matches the one in ForEachKind, which is what fixes the order at run time, so
    // move or add a slot in both places.
    std::optional<FiniteCardEffect> finiteCardEffect;
    std::optional<UnplayableCardEffect> unplayableCardEffect;
    std::optional<FinisherCardEffect> finisherCardEffect;
    std::optional<WoundCardDescription> woundCardDescription;
    // Sorts at 10, or at 100 when it hits its own user, so a line about self-damage comes after
    // defense at 20.
    std::optional<DamageCardEffect> damageEffect;
    std::optional<ExtraDamageCardEffect> extraDamageEffect;
    std::optional<DefenseAsDamageCardEffect> defenseAsDamageEffect;
    std::optional<ScalingDamageEffect> scalingDamageEffect;
    std::optional<DamageMultiplierStatusEffect> damageMultiplierStatusEffect;
    std::optional<DefenseCardEffect> defenseEffect;
    std::optional<DefenseOnAdrenalineEffect> defenseOnAdrenalineEffect;
    std::optional<DefenseMultiplierCardEffect> defenseMultiplierEffect;
    std::optional<ShieldOverTimeEffect> shieldOverTimeEffect;
    std::optional<DrawCardEffect> drawCardEffect;
    std::optional<StunCardEffect> stunEffect;
    std::optional<HealCardEffect> healEffect;
    std::optional<FatigueCardEffect> fatigueEffect;
    std::optional<ExposeCardEffect> exposeEffect;
    std::optional<AddCardsToDiscardEffect> addCardsToDiscardEffect;
    std::optional<DiscardCardsEffect> discardCardsEffect;
    std::optional<FuryCardEffect> furyCardEffect;
    std::optional<LifeLeechCardEffect> lifeLeachEffect;
    std::optional<GainAdrenalineCardEffect> adrenalineEffect;
    std::optional<GainEnergyCardEffect> gainEnergyEffect;
    std::optional<ValorCardEffect> valorCardEffect;
    std::optional<DesperationCardEffect> desperationCardEffect;
    std::optional<IntimidateCardEffect> intimidateCardEffect;
    std::optional<FrenzyCardDescription> frenzyCardDescription;
    std::optional<ThornsCardEffect> thornsCardEffect;
    std::optional<BypassThornsCardEffect> bypassThornsEffect;
    std::optional<PoisonCardEffect> poisonCardEffect;
    std::optional<LeechOverTimeEffect> leechOverTimeEffect;
    std::optional<ReinforcedEffect> reinforcedEffect;
    std::optional<CurePoisonCardEffect> curePoisonEffect;
    std::optional<PhaseChangeCardEffect> phaseChangeEffect;
    std::optional<BoostCardEffect> boostEffect;
    std::optional<ShieldCrusherCardEffect> shieldCrusherEffect;
    std::optional<FreeFinishersCardEffect> freeFinishersEffect;
    std::optional<EnergyCostIncrementEffect> energyCostIncrementEffect;
    std::optional<WoundCardEffect> woundCardEffect;
    std::optional<FocusCardEffect> focusEffect;
    std::optional<DrainCardEffect> drainEffect;
    std::optional<ExplodeCardEffect> explodeEffect;
    std::optional<FleeCardEffect> fleeEffect;
    std::optional<ShortTemperCardEffect> shortTemperEffect;
    std::optional<UnpredictableCardEffect> unpredictableEffect;
    std::optional<UnstoppableForceCardEffect> unstoppableForceEffect;
    std::optional<DoubleAdrenalineGainEffect> doubleAdrenalineGainEffect;

private:
    // Static, with the object passed in, so that Self can be const or not. The body is in the
    // source file, so calls have to be made from there.
    template <class Self, class Visit>
    static void ForEachKind(Self& self, Visit visit);
};

}  // namespace Tessal
