/*
 * Loads an enemy's definition, refuses one that breaks the rules of its phases and cards, and
 * works out the experience it gives. Check judges the values that Fields fills in, so Fields has
 * to come first; both call the base class before adding the enemy's own part. The strictest rules
 * are for the first card of a phase, because MoveChooser falls back on it without looking at
 * cooldowns or health.
 */
#include "game/battle/enemies/EnemyData.h"

#include "base/Lists.h"
#include "game/battle/cards/CardData.h"

namespace Tessal {

TESSAL_DEFINITION(EnemyData);

namespace {

constexpr int ChampionExpMultiple = 3;
constexpr int BossExpMultiple = 5;

/// Whether it can be played turn after turn, whatever the enemy's health.
bool IsHarmlessToRepeat(const EnemyCardData& card) {
    const CardEffects& effects = card.cardEffects;
    return card.chargeTurns == 0 && !effects.explodeEffect && !effects.fleeEffect && !effects.phaseChangeEffect &&
           !effects.woundCardEffect;
}

}  // namespace

void CardPhase::Fields(Archive& field) {
    field.Required("skinName", skinName);
    field.Required("cards", cards);
}

void EnemyData::Fields(Archive& field) {
    BattlerData::Fields(field);
    field("enemyType", type);
    field("firstStrike", firstStrike);
    field("animIdleBattle", animIdleBattle);
    field("animIdleInjured", animIdleInjured);
    field("animRun", animRun);
    field("animFlee", animFlee);
    field("animDeath", animDeath);
    field("animChargingStart", animChargingStart);
    field("animChargingIdle", animChargingIdle);
    field("deathAnimDuration", deathAnimDuration);
    field("strikeDistance", strikeDistance);
    field("verticalOffset", verticalOffset);
    field("bossEffectsDisabled", bossEffectsDisabled);
    field("goldMultiple", goldMultiple);
    field.Required("cardsByPhase", cardsByPhase);
}

void EnemyData::Check() const {
    BattlerData::Check();
    Require(!skeletonRef.empty(), "it needs a skeletonRef");
    Require(!icon.name.empty(), "it needs an icon");
    Require(!cardsByPhase.empty(), "it needs a phase");
    for (const CardPhase& phase : cardsByPhase) CheckPhase(phase);
}

void EnemyData::CheckPhase(const CardPhase& phase) const {
    Require(!phase.skinName.empty(), "every phase needs a skin");
    // The null test covers the whole list and comes first, because the checks below dereference
    // the front card and then every card.
    Require(!phase.cards.empty() && !Contains(phase.cards, nullptr), "every phase needs cards");
    Require(IsHarmlessToRepeat(*phase.cards.front()),
            "a phase's first card is its fallback: it must not charge, wound, explode, flee or change phase");
    for (const EnemyCardData* card : phase.cards) {
        const auto& change = card->cardEffects.phaseChangeEffect;
        // Indexes count from 0: an enemy with two phases may name 0 or 1.
        Require(!change || (change->newPhaseIndex >= 0 && change->newPhaseIndex < Count(cardsByPhase)),
                card->name + " changes to a phase that is not there");
        Require(!card->cardEffects.explodeEffect || healthMultiple <= 1,
                "one that explodes needs a healthMultiple of 1 or less, or it may survive its own blast");
    }
}

int EnemyData::GetExpReward(int level) const {
    // If GetExpPerKill gives 10, a normal enemy gives 10, a champion 30 and a boss 50.
    return GetExpPerKill(level) * (IsBoss() ? BossExpMultiple : IsChampion() ? ChampionExpMultiple : 1);
}

}  // namespace Tessal
