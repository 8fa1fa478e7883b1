/*
 * Loads a card's effects from authored data, lists them, and writes the card's text. ForEachKind
 * pairs each optional member with its key, and the other CardEffects methods here are built on it,
 * directly or through AllActiveEffects, so its order is the order of the lists they return.
 * Nothing is cached: a list shows the members that are set at the time of the call.
 * GetCardDescription sorts its own copy by SortKey, which leaves the order seen by other callers
 * alone.
 */
#include "game/battle/effects/CardEffects.h"

#include "base/Lists.h"
#include "base/Sort.h"
#include "base/Strings.h"
#include "game/battle/cards/BattlerData.h"

namespace Tessal {

namespace {

// Lower keys come first in the text. A status effect gives up one point per stack, so of two with
// sort order 30, the one with 3 stacks gets 27 and precedes the one with 1 stack at 29. Enough
// stacks can also carry a status past an effect of a lower order.
int SortKey(const CardEffectType* effect) {
    const auto* status = dynamic_cast<const StatusEffectType*>(effect);
    return effect->SortOrder() - (status ? status->numStacks : 0);
}

}  // namespace

// Self is deduced as const or not, so one table serves both loading and listing. A new kind needs
// a member and a line here; without the line it would be neither loaded, listed nor described.
template <class Self, class Visit>
void CardEffects::ForEachKind(Self& self, Visit visit) {
    visit("finiteCardEffect", self.finiteCardEffect);
    visit("unplayableCardEffect", self.unplayableCardEffect);
    visit("finisherCardEffect", self.finisherCardEffect);
    visit("woundCardDescription", self.woundCardDescription);
    visit("damageEffect", self.damageEffect);
    visit("extraDamageEffect", self.extraDamageEffect);
    visit("defenseAsDamageEffect", self.defenseAsDamageEffect);
    visit("scalingDamageEffect", self.scalingDamageEffect);
    visit("damageMultiplierStatusEffect", self.damageMultiplierStatusEffect);
    visit("defenseEffect", self.defenseEffect);
    visit("defenseOnAdrenalineEffect", self.defenseOnAdrenalineEffect);
    visit("defenseMultiplierEffect", self.defenseMultiplierEffect);
    visit("shieldOverTimeEffect", self.shieldOverTimeEffect);
    visit("drawCardEffect", self.drawCardEffect);
    visit("stunEffect", self.stunEffect);
    visit("healEffect", self.healEffect);
    visit("fatigueEffect", self.fatigueEffect);
    visit("exposeEffect", self.exposeEffect);
    visit("addCardsToDiscardEffect", self.addCardsToDiscardEffect);
    visit("discardCardsEffect", self.discardCardsEffect);
    visit("furyCardEffect", self.furyCardEffect);
    visit("lifeLeachEffect", self.lifeLeachEffect);
    visit("adrenalineEffect", self.adrenalineEffect);
    visit("gainEnergyEffect", self.gainEnergyEffect);
    visit("valorCardEffect", self.valorCardEffect);
    visit("desperationCardEffect", self.desperationCardEffect);
    visit("intimidateCardEffect", self.intimidateCardEffect);
    visit("frenzyCardDescription", self.frenzyCardDescription);
    visit("thornsCardEffect", self.thornsCardEffect);
    visit("bypassThornsEffect", self.bypassThornsEffect);
    visit("poisonCardEffect", self.poisonCardEffect);
    visit("leechOverTimeEffect", self.leechOverTimeEffect);
    visit("reinforcedEffect", self.reinforcedEffect);
    visit("curePoisonEffect", self.curePoisonEffect);
    visit("phaseChangeEffect", self.phaseChangeEffect);
    visit("boostEffect", self.boostEffect);
    visit("shieldCrusherEffect", self.shieldCrusherEffect);
    visit("freeFinishersEffect", self.freeFinishersEffect);
    visit("energyCostIncrementEffect", self.energyCostIncrementEffect);
    visit("woundCardEffect", self.woundCardEffect);
    visit("focusEffect", self.focusEffect);
    visit("drainEffect", self.drainEffect);
    visit("explodeEffect", self.explodeEffect);
    visit("fleeEffect", self.fleeEffect);
    visit("shortTemperEffect", self.shortTemperEffect);
    visit("unpredictableEffect", self.unpredictableEffect);
    visit("unstoppableForceEffect", self.unstoppableForceEffect);
    visit("doubleAdrenalineGainEffect", self.doubleAdrenalineGainEffect);
}

void CardEffects::Fields(Archive& field) {
    ForEachKind(*this, [&](std::string_view key, auto& effect) {
        if (const auto member = field.Claim(key)) {
            Archive inner(*member);
            // emplace starts from the type's default values, so a second read replaces the old
            // effect instead of merging with it.
            effect.emplace().Fields(inner);
            inner.Finish();
        }
    });
}

std::vector<const CardEffectType*> CardEffects::AllActiveEffects() const {
    std::vector<const CardEffectType*> active;
    ForEachKind(*this, [&](std::string_view, const auto& effect) {
        if (effect) active.push_back(&*effect);
    });
    return active;
}

std::vector<std::string_view> CardEffects::ActiveKeys() const {
    std::vector<std::string_view> keys;
    ForEachKind(*this, [&](std::string_view key, const auto& effect) {
        if (effect) keys.push_back(key);
    });
    return keys;
}

std::vector<std::string_view> CardEffects::AllKeys() {
    std::vector<std::string_view> keys;
    // ForEachKind needs an object to walk, so an empty one serves; the visitor looks only at the
    // keys.
    const CardEffects none;
    ForEachKind(none, [&](std::string_view key, const auto&) { keys.push_back(key); });
    return keys;
}

std::vector<const StatusEffectType*> CardEffects::AllStatusEffects() const {
    std::vector<const StatusEffectType*> statuses;
    for (const CardEffectType* effect : AllActiveEffects()) {
        // The cast gives null for an effect that is not a status, which drops it; the rest keep
        // their order.
        if (const auto* status = dynamic_cast<const StatusEffectType*>(effect)) statuses.push_back(status);
    }
    return statuses;
}

std::vector<const CardEffectType*> CardEffects::AllEffectsWithCardTooltips() const {
    return Where(AllActiveEffects(), [](const CardEffectType* effect) { return effect->HasCardTooltip(); });
}

std::string CardEffects::GetCardDescription(std::string_view joinString, int battlerLevel,
                                            int damageModifierFromCardUse, int statusEffectDamageModifier,
                                            int extraDamage) const {
    const int healthBase = BattlerData::GetBaseHealth(battlerLevel);
    std::vector<const CardEffectType*> effects = AllActiveEffects();
    // Stable, so equal keys keep the ForEachKind order: extra damage and defense as damage both
    // sort at 11 and stay in that sequence, after damage at 10 and before defense at 20.
    StableSortBy(effects, SortKey);

    std::vector<std::string> lines;
    for (const CardEffectType* effect : effects) {
        // Damage and scaling damage are worded by Describe, which takes bonuses gained in battle;
        // the other kinds get only healthBase.
        if (const auto* damage = dynamic_cast<const DamageCardEffect*>(effect)) {
            lines.push_back(
                damage->Describe(damageModifierFromCardUse + extraDamage, statusEffectDamageModifier, healthBase));
        } else if (const auto* scaling = dynamic_cast<const ScalingDamageEffect*>(effect)) {
            // extraDamage stays out here. Describe compares this value with the effect's own
            // maximum, and a bonus from elsewhere would make it reach that too early.
            lines.push_back(scaling->Describe(damageModifierFromCardUse, healthBase));
        } else {
            lines.push_back(effect->GetDescription(healthBase));
        }
    }
    return Strings::Join(lines, joinString);
}

}  // namespace Tessal
