/*
 * Loads the settings of the instant effects and writes their card lines and tooltip pages. A type
 * with settings of its own reads the base class's fields first and then its own from the same
 * archive. Text is made on demand from those settings and the healthBase passed in, so the same
 * effect can read differently at another level. Damage and scaling damage are worded by Describe,
 * which also takes bonuses gained in battle; the rest override GetDescription.
 */
#include "game/battle/effects/InstantEffects.h"

#include <fmt/core.h>

#include "game/battle/cards/CardData.h"
#include "game/core/App.h"
#include "game/core/services/RemoteConfig.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

namespace {

// Keeps a number and the word after it on one line when the card text wraps.
constexpr std::string_view NoBreakSpace = "\u00A0";
// Put into the color tag around a damage number that statuses have raised; LoweredColor does the
// same for one they have cut.
constexpr std::string_view RaisedColor = "#399265";
constexpr std::string_view LoweredColor = "#92393a";

// Only 1 takes the singular, so 0 gives "0 cards".
std::string CountCards(int count) {
    return fmt::format("{} {}", count, count == 1 ? "card" : "cards");
}

}  // namespace

// ---- Damage

void DamageCardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("percentDamage", percentDamage);
    field("ignoresDifficultyMode", ignoresDifficultyMode);
    field("applyToSelf", applyToSelf);
    field("ignoreStatusEffects", ignoreStatusEffects);
    field("ignoreDefense", ignoreDefense);
}

TooltipPages DamageCardEffect::GetTooltip(int) const {
    // Ordinary damage needs no explanation, so it returns no pages.
    if (!ignoreDefense) return {};
    return {{"True Damage", "Damage that ignores the enemies defense"}};
}

// percentDamage is a fraction of healthBase, so 1 means all of it. With 0.25, a healthBase of 40
// and a casual multiplier of 0.5 the result is 5; outside casual mode it is 10. Rounding comes
// once, after all the factors, so no fraction is lost on the way.
int DamageCardEffect::GetAmount(int healthBase) const {
    // The save is read only when the effect follows the difficulty mode. For such an effect
    // App::save and its games must exist before any text or amount is asked for.
    const bool casual = !ignoresDifficultyMode && App::save->games->casualModeOn;
    const float difficulty = casual ? App::remoteConfig->GetFloat("casualModeHealthMultiplier") : 1;
    return RoundToInt(percentDamage * static_cast<float>(healthBase) * difficulty);
}

// extraDamage goes into the plain number, while statusModifier is added only in the coloured form.
// With an amount of 10, extraDamage 2 and statusModifier -3, the line shows 9 in LoweredColor;
// with statusModifier 0 it shows a plain 12.
std::string DamageCardEffect::Describe(int extraDamage, int statusModifier, int healthBase) const {
    const int damage = GetAmount(healthBase) + extraDamage;
    const std::string word = ignoreDefense ? " <b>true damage</b>" : fmt::format("{}damage", NoBreakSpace);
    // Self-damage is worded first, so its line has neither the usual opening nor the status
    // modifier.
    if (applyToSelf) return fmt::format("<b>Self:</b> Deals {}{}", damage, word);
    if (statusModifier == 0 || ignoreStatusEffects)
        return fmt::format("{}Deals {}{}", GetDescriptionBase(), damage, word);
    // statusModifier cannot be 0 here, so anything not above 0 is a reduction.
    return fmt::format("{}Deals <b><color={}>{}</color></b>{}", GetDescriptionBase(),
                       statusModifier > 0 ? RaisedColor : LoweredColor, damage + statusModifier, word);
}

void ExtraDamageCardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("percentDamage", percentDamage);
}

std::string ExtraDamageCardEffect::GetDescription(int) const {
    return GetDescriptionBase() + "Deals extra damage";
}

void DefenseAsDamageCardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("multiplier", multiplier);
}

// A description receives only healthBase, while this amount depends on the user's defense at the
// time, so the line gives no number.
std::string DefenseAsDamageCardEffect::GetDescription(int) const {
    return GetDescriptionBase() + "Adds defense as damage";
}

void ScalingDamageEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("percentBonus", percentBonus);
    field("maxStacks", maxStacks);
}

// currentBonus is the damage gained so far, not a count of uses. If percentBonus is 0.25,
// healthBase 20 and maxStacks 4, each use adds 5 up to 20: at 15 the line still promises +5, at 20
// it says Max Damage. With maxStacks 0 the maximum is 0, so even an unused card reads Max Damage.
std::string ScalingDamageEffect::Describe(int currentBonus, int healthBase) const {
    if (currentBonus >= GetMaxBonus(healthBase)) return "<b>Max Damage</b>";
    return fmt::format("{}+{} damage after use", GetDescriptionBase(), GetBonus(healthBase));
}

void ShieldCrusherCardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("damageMultiplier", damageMultiplier);
}

std::string ShieldCrusherCardEffect::GetDescription(int) const {
    return GetDescriptionBase() + "<b>Shield Crusher</b>";
}

TooltipPages ShieldCrusherCardEffect::GetTooltip(int) const {
    return {
        {"Shield Crusher", fmt::format("Deals {}x damage to enemies with defense", FormatNumber(damageMultiplier))}};
}

std::string BypassThornsCardEffect::GetDescription(int) const {
    return GetDescriptionBase() + "Bypasses Thorns";
}

void LifeLeechCardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("multipleHealed", multipleHealed);
}

std::string LifeLeechCardEffect::GetDescription(int) const {
    return GetDescriptionBase() + "Lifeleech";
}

void ExplodeCardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("percentDamage", percentDamage);
}

// The line tells only of the user's end; the damage that GetAmount works out is not mentioned.
std::string ExplodeCardEffect::GetDescription(int) const {
    return "<b>Self Destructs</b>";
}

void StunCardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("numTurns", numTurns);
}

std::string StunCardEffect::GetDescription(int) const {
    // 0 is also the default, so an effect with no turns set gets this wording instead of "0
    // turns".
    if (numTurns == 0) return GetDescriptionBase() + "Interrupts charging";
    return fmt::format("{}Stuns the enemy for {} {}", GetDescriptionBase(), numTurns, numTurns == 1 ? "turn" : "turns");
}

// ---- Defense and cures

void DefenseCardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("percentDefense", percentDefense);
}

std::string DefenseCardEffect::GetDescription(int healthBase) const {
    return fmt::format("{}Gain {}{}defense", GetDescriptionBase(), GetAmount(healthBase), NoBreakSpace);
}

void DefenseMultiplierCardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("multiplier", multiplier);
}

std::string DefenseMultiplierCardEffect::GetDescription(int) const {
    return fmt::format("{}Current defense x{}", GetDescriptionBase(), FormatNumber(multiplier));
}

// The names are the four kinds that IsNegative tests in StatusEffectManager.cpp. If that list
// changes, this text has to follow.
std::string CurePoisonCardEffect::GetDescription(int) const {
    return GetDescriptionBase() + "Removes Poison, Expose, Fatigue, and Drain effects";
}

// ---- Cards, energy and adrenaline

void DrawCardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("numCards", numCards);
}

std::string DrawCardEffect::GetDescription(int) const {
    return fmt::format("{}Draw {}", GetDescriptionBase(), CountCards(numCards));
}

void DiscardCardsEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("numCards", numCards);
}

std::string DiscardCardsEffect::GetDescription(int) const {
    return fmt::format("{}Discard {}", GetDescriptionBase(), CountCards(numCards));
}

void AddCardsToDiscardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    // Required because the default is null and both the description and the tooltip read through
    // card.
    field.Required("card", card);
    field("quantity", quantity);
}

std::string AddCardsToDiscardEffect::GetDescription(int) const {
    return fmt::format("{}Adds {} <b>{}</b> cards to your discard pile", GetDescriptionBase(), quantity,
                       card->cardName);
}

TooltipPages AddCardsToDiscardEffect::GetTooltip(int) const {
    // Builds the added card's own text, one effect per line. GetCardDescription wants a level, not
    // the healthBase given to this method, so the adventurer's level is used. No modifiers are
    // passed, so battle bonuses do not show in it.
    const std::string text = card->cardEffects.GetCardDescription("\n", App::AdventurerLevel());
    return {{card->cardName, fmt::format("Energy cost: {}\n{}", card->energyCost, text), TooltipData::Type::Both}};
}

void WoundCardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field.Required("card", card);
    field("quantity", quantity);
    field("applyToSelf", applyToSelf);
}

// The count appears only above 1: one copy gives just the card's name, two add "× 2".
std::string WoundCardEffect::GetDescription(int) const {
    return "<b>Wound:</b> " + card->cardName + (quantity > 1 ? fmt::format(" × {}", quantity) : "");
}

TooltipPages WoundCardEffect::GetTooltip(int) const {
    return {{"Wound: " + card->cardName,
             fmt::format("Adds {} {} cards to your deck that lasts until the end of the route unless used or discarded",
                         quantity, card->cardName)}};
}

void GainEnergyCardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("numEnergy", numEnergy);
}

std::string GainEnergyCardEffect::GetDescription(int) const {
    return fmt::format("{}+{} Energy", GetDescriptionBase(), numEnergy);
}

void EnergyCostIncrementEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("increment", increment);
}

std::string EnergyCostIncrementEffect::GetDescription(int) const {
    // A negative number brings its own sign, so only a positive one needs the plus: 1 gives "+1",
    // -1 gives "-1", and 0 stays "0".
    return fmt::format("{}Energy cost {}{} after each use", GetDescriptionBase(), increment > 0 ? "+" : "", increment);
}

void GainAdrenalineCardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("numAdrenaline", numAdrenaline);
}

std::string GainAdrenalineCardEffect::GetDescription(int) const {
    return fmt::format("{}Builds {} <b>Adrenaline</b>", GetDescriptionBase(), numAdrenaline);
}

TooltipPages GainAdrenalineCardEffect::GetTooltip(int) const {
    return {{"Adrenaline", "Adrenaline is required to use Finisher cards such as Colossal Strike."}};
}

// ---- Kinds of card

std::string FiniteCardEffect::GetDescription(int) const {
    return GetDescriptionBase() + "<b>Single Use</b>";
}

TooltipPages FiniteCardEffect::GetTooltip(int) const {
    return {{"Single Use", "This card is destroyed after it is used."}};
}

std::string FinisherCardEffect::GetDescription(int) const {
    return "<b>Finisher</b>";
}

TooltipPages FinisherCardEffect::GetTooltip(int) const {
    return {{"Finisher", "This card is powerful and requires adrenaline to be used"}};
}

std::string UnplayableCardEffect::GetDescription(int) const {
    return GetDescriptionBase() + "<b>Unplayable</b>";
}

TooltipPages UnplayableCardEffect::GetTooltip(int) const {
    return {{"Unplayable", "This card cannot be played."}};
}

// Labels a card that is itself a wound. WoundCardEffect is the one that names a wound card to be
// added.
std::string WoundCardDescription::GetDescription(int) const {
    return "<b>Wound</b>";
}

TooltipPages WoundCardDescription::GetTooltip(int) const {
    return {
        {"Wound",
         "Negative cards given by enemies. Persists throughout the route unless used or burned with a discard card."}};
}

// ---- Enemies' moves.

void PhaseChangeCardEffect::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("newPhaseIndex", newPhaseIndex);
}

// newPhaseIndex is left out of the text, so the player learns that a phase changes but not which
// one comes.
std::string PhaseChangeCardEffect::GetDescription(int) const {
    return GetDescriptionBase() + "<b>Phase Change</b>";
}

std::string FleeCardEffect::GetDescription(int) const {
    return "Flees the battle";
}

// This type declares no fields of its own, so loading it reads just those of the base class.
std::string DesperationCardEffect::GetDescription(int) const {
    return GetDescriptionBase() + "Stronger at low health";
}

// Same words as DesperationCardEffect, but this type sets its own sort order of 20, so the two can
// land in different places in a card's text.
std::string FrenzyCardDescription::GetDescription(int) const {
    return GetDescriptionBase() + "Stronger at low health";
}

std::string IntimidateCardEffect::GetDescription(int) const {
    return GetDescriptionBase() + "Stronger at high health";
}

}  // namespace Tessal
