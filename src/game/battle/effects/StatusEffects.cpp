/*
 * Passes the tunable fields of each status to an archive and writes the texts that describe it. A
 * Fields method hands over the base class's fields and then its own, so a data file can replace
 * the defaults set in the header. GetDescription builds the short line and GetTooltip the pages,
 * both from the current member values at the time of the call. Amounts that grow with health go
 * through the same getters that give the real amount, so text and effect can't drift apart.
 * Methods that leave their parameter unnamed produce text that doesn't depend on the health base.
 */
#include "game/battle/effects/StatusEffects.h"

#include <cmath>

#include <fmt/core.h>

#include "base/Archive.h"

namespace Tessal {

using enum TooltipData::Type;

// ---- Damage dealt and taken

void FuryCardEffect::Fields(Archive& field) {
    // Without this call, whatever the base class passes to the archive would be left out for this
    // effect. The other Fields methods here start the same way.
    StatusEffectType::Fields(field);
    // The quoted key is independent of the member's name: the member can be renamed alone, but a
    // changed key no longer matches data written under the old one.
    field("percentPerStack", percentPerStack);
}

std::string FuryCardEffect::GetDescription(int) const {
    return GetDescriptionBase() + "<b>Fury</b> " + StackString();
}

TooltipPages FuryCardEffect::GetTooltip(int) const {
    // The tooltip gives the strength of one stack and not the total, so it reads the same for one
    // stack as for five.
    return {Page("Fury",
                 fmt::format("Permanently increases damage dealt by {} per stack", FormatPercent(percentPerStack)),
                 Both)};
}

void DamageMultiplierStatusEffect::Fields(Archive& field) {
    StatusEffectType::Fields(field);
    field("multiplier", multiplier);
}

std::string DamageMultiplierStatusEffect::GetDescription(int) const {
    // Shows the strength and no stack count, so two stacks read the same as one.
    return fmt::format("{}<b>Next Hit: </b>Damage x{}", GetDescriptionBase(), FormatNumber(multiplier));
}

TooltipPages DamageMultiplierStatusEffect::GetTooltip(int) const {
    return {
        Page("Damage Multiplier",
             fmt::format("Multiplies damage done by {}x for the next card that deals damage", FormatNumber(multiplier)),
             StatusEffect)};
}

void FatigueCardEffect::Fields(Archive& field) {
    StatusEffectType::Fields(field);
    field("damageBonus", damageBonus);
}

std::string FatigueCardEffect::GetDescription(int) const {
    return fmt::format("{}<b>Fatigue</b> × {}", GetDescriptionBase(), numStacks);
}

TooltipPages FatigueCardEffect::GetTooltip(int) const {
    // The bonus is stored as a negative number, and the sentence already says "Reduces", so the
    // sign is dropped: -0.4 is shown as 40 percent. The wording relies on the data keeping the
    // value below zero.
    return {Page("Fatigue", fmt::format("Reduces damage dealt by {}", FormatPercent(std::abs(damageBonus))), Both)};
}

void ExposeCardEffect::Fields(Archive& field) {
    StatusEffectType::Fields(field);
    field("damageBonus", damageBonus);
    field("applyToSelf", applyToSelf);
}

std::string ExposeCardEffect::GetDescription(int) const {
    // The self form leaves out GetDescriptionBase altogether, so nothing the base would put in
    // front appears before "Self:".
    return applyToSelf ? fmt::format("<b>Self: Expose</b> × {}", numStacks)
                       : fmt::format("{}<b>Expose</b> × {}", GetDescriptionBase(), numStacks);
}

TooltipPages ExposeCardEffect::GetTooltip(int) const {
    return {Page("Expose", fmt::format("Increases damage received by {}", FormatPercent(std::abs(damageBonus))), Both)};
}

void ValorCardEffect::Fields(Archive& field) {
    StatusEffectType::Fields(field);
    field("damageReduction", damageReduction);
}

std::string ValorCardEffect::GetDescription(int) const {
    return fmt::format("{}<b>Valor</b> × {}", GetDescriptionBase(), numStacks);
}

TooltipPages ValorCardEffect::GetTooltip(int) const {
    // As with Fatigue, the stored value is negative and the wording carries the direction: -0.25
    // is shown as 25 percent less damage.
    return {Page("Valor", fmt::format("Reduces damage taken by {}.", FormatPercent(std::abs(damageReduction))), Both)};
}

// ---- Those that tick

void PoisonCardEffect::Fields(Archive& field) {
    StatusEffectType::Fields(field);
    field("damagePerTick", damagePerTick);
}

std::string PoisonCardEffect::GetDescription(int) const {
    return GetDescriptionBase() + "<b>Poison</b> " + StackString();
}

TooltipPages PoisonCardEffect::GetTooltip(int healthBase) const {
    // Only the amount is computed. The moment of the tick is fixed text, so a change of the tick
    // time has to be made here as well.
    return {Page("Poison",
                 fmt::format("Deals {} damage at the end of your turn. Ignores defense.", GetDamagePerTick(healthBase)),
                 Both)};
}

void LeechOverTimeEffect::Fields(Archive& field) {
    StatusEffectType::Fields(field);
    field("leechPerTick", leechPerTick);
    field("multipleHealed", multipleHealed);
}

std::string LeechOverTimeEffect::GetDescription(int) const {
    return GetDescriptionBase() + "<b>Leeching Poison</b> " + StackString();
}

TooltipPages LeechOverTimeEffect::GetTooltip(int healthBase) const {
    // The figure is the damage alone. The healing, which also depends on multipleHealed, is
    // mentioned without a number.
    return {Page(
        "Leeching Poison",
        fmt::format("Deals {} damage at the start of every turn and heals based on the amount dealt. Ignores defense.",
                    GetLeechAmount(healthBase)),
        Both)};
}

void HealCardEffect::Fields(Archive& field) {
    StatusEffectType::Fields(field);
    field("percentHealedOnUse", percentHealedOnUse);
    field("percentHealedPerTick", percentHealedPerTick);
}

std::string HealCardEffect::GetDescription(int healthBase) const {
    // With nothing healed per tick this is a single heal, so neither turns nor stacks are
    // mentioned.
    if (percentHealedPerTick <= 0)
        return fmt::format("{}Recovers {} health", GetDescriptionBase(), GetHealthOnUse(healthBase));
    const std::string line = fmt::format("{}+{} health per turn", GetDescriptionBase(), GetHealthPerTick(healthBase));
    // A heal on use counts as one more turn: with 2 stacks the line ends in "× 3" if
    // percentHealedOnUse is above 0, and in "× 2" if not. A permanent effect has no end to count
    // down to and shows no number.
    return permanent ? line : fmt::format("{} × {}", line, numStacks + (percentHealedOnUse > 0 ? 1 : 0));
}

TooltipPages HealCardEffect::GetTooltip(int healthBase) const {
    return {Page("Regenerate", fmt::format("Heals {} health at the start of each turn.", GetHealthPerTick(healthBase)),
                 StatusEffect)};
}

void ShieldOverTimeEffect::Fields(Archive& field) {
    StatusEffectType::Fields(field);
    field("shieldOnUse", shieldOnUse);
    field("shieldPerTick", shieldPerTick);
}

std::string ShieldOverTimeEffect::GetDescription(int healthBase) const {
    const std::string line = fmt::format("{}+{} defense per turn", GetDescriptionBase(), GetShieldAmount(healthBase));
    // The shield given at once equals one tick, so it is counted as a turn: 3 stacks with
    // shieldOnUse above 0 read "×4".
    return permanent ? line : fmt::format("{} ×{}", line, numStacks + (shieldOnUse > 0 ? 1 : 0));
}

TooltipPages ShieldOverTimeEffect::GetTooltip(int healthBase) const {
    return {Page("Redoubt", fmt::format("Receive {} defense at the start of each turn.", GetShieldAmount(healthBase)),
                 StatusEffect)};
}

// ---- Defense, and answers to being hit

std::string ReinforcedEffect::GetDescription(int) const {
    // Tested first because the stack count means nothing for a permanent effect and must not be
    // shown as a number of turns.
    if (permanent) return GetDescriptionBase() + "Defense does not reset every turn";
    return fmt::format("{}Defense does not reset for {} {}", GetDescriptionBase(), numStacks,
                       numStacks == 1 ? "turn" : "turns");
}

TooltipPages ReinforcedEffect::GetTooltip(int) const {
    return {Page("Reinforced", "Defense does not reset each turn", StatusEffect)};
}

void ThornsCardEffect::Fields(Archive& field) {
    StatusEffectType::Fields(field);
    field("damagePerHit", damagePerHit);
}

std::string ThornsCardEffect::GetDescription(int) const {
    // The literal and the formatted text share the type std::string here, which is what lets one
    // conditional choose between them.
    return GetDescriptionBase() + "<b>Thorns</b>" + (permanent ? "" : fmt::format(" ×{}", numStacks));
}

TooltipPages ThornsCardEffect::GetTooltip(int healthBase) const {
    return {Page("Thorns", fmt::format("Deals {} damage when attacked.", GetDamage(healthBase)), Both)};
}

void ShortTemperCardEffect::Fields(Archive& field) {
    StatusEffectType::Fields(field);
    field("percentChance", percentChance);
    // The whole nested effect goes under one key, so the Fury that is gained can be tuned
    // separately for each Short Temper.
    field("furyEffect", furyEffect);
}

std::string ShortTemperCardEffect::GetDescription(int) const {
    return fmt::format("{}<b>Short Temper</b> × {}", GetDescriptionBase(), numStacks);
}

TooltipPages ShortTemperCardEffect::GetTooltip(int) const {
    // The Fury page is written out here and not taken from furyEffect, so it names no percentage,
    // and a new wording in FuryCardEffect::GetTooltip doesn't reach it.
    return {Page("Short Temper",
                 fmt::format("Has a {} chance of gaining Fury when attacked", FormatPercent(percentChance)), Both),
            Page("Fury", "Permanently increases damage dealt. Deals more damage with each stack.", Both)};
}

// ---- Adrenaline and combinations

std::string BoostCardEffect::GetDescription(int) const {
    // No count is shown, since GetMaxStacks holds this status at one stack.
    return GetDescriptionBase() + "<b>Boosts</b> this turn";
}

TooltipPages BoostCardEffect::GetTooltip(int) const {
    return {Page("Boost", "Card effects with the <b>boosted:</b> prefix will be applied when used this turn.", Both)};
}

std::string FreeFinishersCardEffect::GetDescription(int) const {
    return GetDescriptionBase() + "Finishers are free this turn";
}

TooltipPages FreeFinishersCardEffect::GetTooltip(int) const {
    return {Page("Free Finishers", "Finishers can be played with zero energy or adrenaline cost", StatusEffect)};
}

std::string DoubleAdrenalineGainEffect::GetDescription(int) const {
    return GetDescriptionBase() + "Doubles adrenaline gain this turn";
}

TooltipPages DoubleAdrenalineGainEffect::GetTooltip(int) const {
    return {Page("Double Trouble", "Doubles adrenaline gain while active", StatusEffect)};
}

void DefenseOnAdrenalineEffect::Fields(Archive& field) {
    StatusEffectType::Fields(field);
    field("percent", percent);
}

std::string DefenseOnAdrenalineEffect::GetDescription(int healthBase) const {
    return fmt::format("{}+{} defense after gaining <b>Adrenaline</b> this turn", GetDescriptionBase(),
                       GetAmount(healthBase));
}

TooltipPages DefenseOnAdrenalineEffect::GetTooltip(int healthBase) const {
    // The second page is built directly and not through Page, so its effectTypeForIcon keeps the
    // default null. Code that draws the pages has to cope with that.
    return {Page("Dampen Nerves", fmt::format("Gain {} defense after building Adrenaline.", GetAmount(healthBase)),
                 StatusEffect),
            {"Adrenaline", "Gained after using cards that deal damage. Needed to use Finisher cards.", Both}};
}

std::string DrainCardEffect::GetDescription(int) const {
    // The count appears only above zero: 2 stacks add " × 2", while 0 stacks leave just the words.
    return GetDescriptionBase() + "<b>Drains</b> adrenaline" + (numStacks > 0 ? fmt::format(" × {}", numStacks) : "");
}

TooltipPages DrainCardEffect::GetTooltip(int) const {
    return {Page("Drain", "Blocks adrenaline from being gained", StatusEffect)};
}

// ---- Charging and intents

std::string FocusCardEffect::GetDescription(int) const {
    // Neither GetDescriptionBase nor the stack count is used, so the line is the same for every
    // Focus effect, whatever its data says.
    return "Charging can't be interrupted";
}

TooltipPages FocusCardEffect::GetTooltip(int) const {
    return {Page("Focus", "Charging cannot be interrupted", Both)};
}

std::string UnstoppableForceCardEffect::GetDescription(int) const {
    return fmt::format("{}<b>Unstoppable Force</b> × {}", GetDescriptionBase(), numStacks);
}

TooltipPages UnstoppableForceCardEffect::GetTooltip(int) const {
    // Unlike Focus, the protection is described as conditional. This is text only: the decision is
    // asked of StatusEffectManager::IsUnstoppable, which takes the attack's final damage.
    return {
        Page("Unstoppable Force", "Charging cannot be interrupted while defense is greater than zero", StatusEffect)};
}

std::string UnpredictableCardEffect::GetDescription(int) const {
    return fmt::format("{}<b>Unpredictable</b> × {}", GetDescriptionBase(), numStacks);
}

TooltipPages UnpredictableCardEffect::GetTooltip(int) const {
    return {Page("Unpredictable", "Hides the enemies intent while active", StatusEffect)};
}

}  // namespace Tessal
