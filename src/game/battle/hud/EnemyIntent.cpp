/*
 * Turns the enemy's coming card into a badge with an icon and a value, and into the texts of its
 * tooltip. GetCurIntentDetails is the one place that maps a card to its face, and SetEffect,
 * RefreshEffect and OpenTooltip all draw on it. New faces go through UpdateIntentUi, which flips
 * the badge and calls SetUi halfway; a refresh calls SetUi directly. Charging is not part of that
 * mapping: it is recognised by comparing shownIcon with the charging icon, so shownIcon must be
 * kept true to the face on display.
 */
#include "game/battle/hud/EnemyIntent.h"

#include "game/battle/cards/BattleCardState.h"
#include "game/battle/cards/BattlerData.h"
#include "game/battle/effects/CardEffects.h"
#include "game/battle/effects/StatusEffectManager.h"
#include "game/battle/runners/EnemyRunner.h"
#include "game/battle/runners/PlayerRunner.h"
#include "game/core/events/AdventureEvents.h"

namespace Tessal {

TESSAL_COMPONENT(EnemyIntent);

namespace {

constexpr float FlipHalf = 0.15f;
constexpr float FadeDuration = 0.5f;

}  // namespace

void EnemyIntent::OnCreate() {
    intentButton.OnTap(this, &EnemyIntent::OpenTooltip);
}

void EnemyIntent::Initialize(int level, Ref<EnemyRunner> enemyRunner, Ref<PlayerRunner> playerRunner) {
    enemyLevel = level;
    enemy = std::move(enemyRunner);
    player = std::move(playerRunner);
    // The badge can be set up again for another enemy, so the last one's card and charge are
    // dropped before the default face is shown.
    curBattleCard = nullptr;
    chargingTurns = 0;
    // Stops a FadeOut that is still waiting or running, which would hide the badge again.
    cg.KillTweens();
    cg.SetAlpha(1);
    UpdateIntentUi(defaultIntentIcon, "");
}

bool EnemyIntent::IntentHidden() const {
    if (!enemy) return false;
    for (const auto& state : enemy->statusEffectManager->statusEffects) {
        if (state->As<UnpredictableCardEffect>()) return true;
    }
    return false;
}

void EnemyIntent::SetEffect(std::shared_ptr<BattleCardState> cardState) {
    // The card has to be stored first, since the details are worked out from curBattleCard. A null
    // card gives the default face.
    curBattleCard = std::move(cardState);
    const Details details = GetCurIntentDetails();
    UpdateIntentUi(details.icon, details.value);
}

void EnemyIntent::AddChargingEffect(int numTurns) {
    chargingTurns = numTurns;
    UpdateIntentUi(chargingIntentIcon, "");
}

void EnemyIntent::UpdateValue(const std::string& newValue) {
    UpdateIntentUi(shownIcon, newValue);
}

void EnemyIntent::RefreshEffect() {
    // Hiding outranks everything, even a charge on display. Otherwise the face is redone only for
    // a known card that is not shown as charging.
    if (IntentHidden() || (shownIcon != *chargingIntentIcon && curBattleCard)) {
        const Details details = GetCurIntentDetails();
        SetUi(details.icon, details.value);
    }
}

void EnemyIntent::OpenTooltip() {
    Details shown{chargingIntentIcon, "", "Charging",
                  chargingTurns > 1
                      ? "The enemy will spend the next " + std::to_string(chargingTurns) + " turns charging an ability"
                      : "The enemy will spend the next turn charging an ability"};
    // The charging text gives way to the card's details only if an enemy card is set and the
    // charging face is not the one on display.
    if (curBattleCard && curBattleCard->IsEnemyCard() && shownIcon != *chargingIntentIcon) {
        shown = GetCurIntentDetails();
    }
    AdventureEvents::FireOpenIntentTooltip(shown.icon, shown.title, shown.description);
}

void EnemyIntent::FadeOut(float delay) {
    cg.FadeTo(0, FadeDuration).SetDelay(delay).SetEase(Ease::OutQuad);
}

// Works out the damage to announce, and needs curBattleCard to be set, which GetCurIntentDetails
// checks before calling. A damage effect worth 12 with a modifier of 3 gives 15; with extras, an
// applicable extra effect worth 5 makes it 20. Extras are left out when either runner is unknown,
// because their conditions are tested against both.
int EnemyIntent::PreviewDamage(bool withExtras) const {
    const CardEffects& effects = *curBattleCard->cardEffects;
    const int healthBase = BattlerData::GetBaseHealth(enemyLevel, 1);
    int damage = effects.damageEffect ? effects.damageEffect->GetAmount(healthBase) : 0;
    damage += curBattleCard->TotalDamageModifier();
    if (!withExtras || !enemy || !player) return damage;
    if (effects.extraDamageEffect && effects.extraDamageEffect->CanBeApplied(effects, *enemy, *player)) {
        damage += effects.extraDamageEffect->GetAmount(healthBase);
    }
    if (effects.defenseAsDamageEffect && effects.defenseAsDamageEffect->CanBeApplied(effects, *enemy, *player)) {
        // This effect scales with the defense the enemy holds now, not with the health base used
        // above, so the preview changes as that defense does.
        damage += effects.defenseAsDamageEffect->GetAmount(enemy->statusEffectManager->curDefense);
    }
    return damage;
}

EnemyIntent::Details EnemyIntent::GetCurIntentDetails() const {
    // Comes before the card is looked at, so that neither its value nor its kind shows through.
    if (IntentHidden()) {
        return {unknownIntentIcon, "", "Hidden", "The enemy intent is hidden by their Unpredictable buff"};
    }
    if (!curBattleCard || !curBattleCard->IsEnemyCard()) return {defaultIntentIcon, "", "", ""};

    using enum EnemyCardData::IntentType;
    switch (curBattleCard->enemyCardData->intentType) {
        case Damage: {
            // A pure damage move counts the conditional extras; the two combined kinds below pass
            // false and announce the base damage with its modifier.
            const std::string value = std::to_string(PreviewDamage(true));
            return {damageIntentIcon, value, "Damage", "The enemy will deal " + value + " damage next turn"};
        }
        case Defense: return {defenseIntentIcon, "", "Vitality", "The enemy will gain health or defense next turn"};
        case Buff: return {buffIntentIcon, "", "Buff", "The enemy will gain a positive status effect next turn"};
        case Debuff:
            return {debuffIntentIcon, "", "Debuff", "The enemy will give you a negative status effect next turn"};
        case DamageBuff: {
            const std::string value = std::to_string(PreviewDamage(false));
            return {attackBuffIntentIcon, value, "Damage + Buff",
                    "The enemy will deal " + value + " damage and gain a positive status effect"};
        }
        case DamageDebuff: {
            const std::string value = std::to_string(PreviewDamage(false));
            return {attackDebuffIntentIcon, value, "Damage + Debuff",
                    "The enemy will deal " + value + " damage and give you a negative status effect"};
        }
        case Unknown: return {unknownIntentIcon, "", "Unknown", "The enemy will take an unknown action next turn"};
    }
    return {defaultIntentIcon, "", "", ""};
}

void EnemyIntent::UpdateIntentUi(const Sprite& icon, const std::string& value) {
    // Recorded before the flip starts, so that a tap or a refresh during the first half already
    // judges by the new face.
    shownIcon = icon;
    self.KillTweens();
    // The icon and value are captured as copies: callers pass locals that are gone when the first
    // half ends.
    self.ScaleXTo(0, FlipHalf).OnComplete(this, [this, icon, value] {
        SetUi(icon, value);
        // A finished badge rests at an x scale of -1, so a later flip runs from -1 to 0 and back
        // to -1.
        self.ScaleXTo(-1, FlipHalf);
    });
}

void EnemyIntent::SetUi(const Sprite& icon, const std::string& value) {
    shownIcon = icon;
    intentIcon.SetSprite(icon);
    intentValueText.SetText(value);
    // Faces without a number pass an empty value, and the whole container goes with it.
    intentValueContainer.SetActive(!value.empty());
}

}  // namespace Tessal
