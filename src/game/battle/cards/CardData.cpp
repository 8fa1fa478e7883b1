/*
 * Reads card definitions from an archive and refuses those that the battle code couldn't play.
 * Fields fills the members, with a derived type calling its base first, and Check then tests how
 * they fit together, again from the base outward. The checks carry rules that card play leans on,
 * such as who may have a deck, so loosening one means looking at CardUseManager too.
 */
#include "game/battle/cards/CardData.h"

#include "base/Lists.h"
#include "game/battle/cards/BattlerData.h"

namespace Tessal {

TESSAL_DEFINITION(CardType);
TESSAL_DEFINITION(CardSfxData);
TESSAL_DEFINITION(PlayerCardData);
TESSAL_DEFINITION(WoundCardData);
TESSAL_DEFINITION(EnemyCardData);

namespace {

const CardData* FirstCardWithId(int id) {
    for (const auto& definition : Definitions::Loaded()) {
        // Gives null for definitions of other kinds, which are passed over.
        const auto* card = dynamic_cast<const CardData*>(definition.get());
        if (card && card->id == id) return card;
    }
    return nullptr;
}

}  // namespace

void CardType::Fields(Archive& field) {
    field.Required("cardFront", cardFront);
    field.Required("cardBack", cardBack);
    field.Required("cardBanner", cardBanner);
}

void CardSfxData::Fields(Archive& field) {
    field.Required("audioClip", audioClip);
    field("impactTime", impactTime);
}

void CardCue::Fields(Archive& field) {
    field("onlyWhenBoosted", onlyWhenBoosted);
    field("startOnHit", startOnHit);
    field("startTime", startTime);
}

void CardVfx::Fields(Archive& field) {
    // CardCue::Fields isn't virtual, so without this call the timing fields would keep their
    // defaults.
    CardCue::Fields(field);
    field("target", target);
    field.Required("vfxTemplate", vfxTemplate);
    field("sprite", sprite);
    field("color", color);
    field("position", position);
}

void CardSfx::Fields(Archive& field) {
    CardCue::Fields(field);
    field.Required("sfx", sfx);
    field("playOnBlock", playOnBlock);
    field("onlyOnExposed", onlyOnExposed);
}

void CardData::Fields(Archive& field) {
    field("battlerData", battlerData);
    field.Required("useAnimationData", useAnimationData);
    field.Required("id", id);
    field.Required("cardName", cardName);
    field("icon", icon);
    field("iconColor", iconColor);
    field("color", color);
    field("cardType", cardType);
    field("cardVfx", cardVfx);
    field("cardSfx", cardSfx);
    field("cardEffects", cardEffects);
}

void CardData::Check() const {
    // Playing a card reads the hit time through this pointer without testing it.
    Require(useAnimationData, "it needs a useAnimationData");
    Require(!battlerData || Contains(battlerData->cardAnimations, useAnimationData),
            "useAnimationData must be one of its battler's cardAnimations");
    Require(!cardEffects.valorCardEffect, "only an omen can give Valor");
    Require(!cardEffects.stunEffect || cardEffects.stunEffect->numTurns == 0,
            "a stun lasts through its target's next turn alone, so its numTurns must be 0");
    // The search covers all loaded definitions, so they must be in place, this one included,
    // before the check runs: the message below reads first->name even when the check passes. Of
    // two cards with the same id, the one loaded later fails.
    const CardData* first = FirstCardWithId(id);
    Require(first == this, "its id belongs to " + first->name);
}

void PlayerCardData::Fields(Archive& field) {
    CardData::Fields(field);
    field("energyCost", energyCost);
    field("rarity", rarity);
    field("adrenalineUsed", adrenalineUsed);
}

void PlayerCardData::Check() const {
    CardData::Check();
    const CardEffects& effects = cardEffects;
    Require(icon && cardType, "it needs an icon and a cardType");
    // Comparing the two truth values refuses both mismatches: a wound without the description and
    // another card with it. The next check does the same for finishers.
    Require(IsWound() == effects.woundCardDescription.has_value(), "wounds, and only they, have woundCardDescription");
    Require((adrenalineUsed > 0) == effects.finisherCardEffect.has_value(),
            "finisherCardEffect and adrenalineUsed go together");
    Require(!effects.phaseChangeEffect, "only an enemy can change phase");
    Require(!effects.woundCardEffect || effects.woundCardEffect->applyToSelf, "an enemy has no deck to take a wound");
    // Damage that the hero's card does to its own user is exempt.
    Require(!effects.damageEffect || effects.damageEffect->applyToSelf || effects.damageEffect->ignoresDifficultyMode,
            "the hero's attacks need ignoresDifficultyMode, or casual mode weakens them");
}

void EnemyCardData::Fields(Archive& field) {
    CardData::Fields(field);
    field.Required("intentType", intentType);
    field("chargeTurns", chargeTurns);
    field("useProbability", useProbability);
    field("repititionLimit", repititionLimit);
    field("mandatoryInterval", mandatoryInterval);
    field("cooldown", cooldown);
    field("startingCooldown", startingCooldown);
    field("minHealthPercent", minHealthPercent);
    field("maxHealthPercent", maxHealthPercent);
}

void EnemyCardData::Check() const {
    CardData::Check();
    const auto& wound = cardEffects.woundCardEffect;
    // With the hero's rule that a wound must have applyToSelf, this makes the hero's deck the
    // target of any wound.
    Require(!cardEffects.addCardsToDiscardEffect && !(wound && wound->applyToSelf), "an enemy has no deck to add to");
    // The lower bound is exclusive and the upper inclusive, so equal bounds would leave no health
    // at which the card is available.
    Require(minHealthPercent < maxHealthPercent, "minHealthPercent must be below maxHealthPercent");
}

void StartingCard::Fields(Archive& field) {
    field.Required("card", card);
    field.Required("quantity", quantity);
}

}  // namespace Tessal
