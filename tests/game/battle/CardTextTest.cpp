/*
 * Checks the numbers and words that cards show: level tables for health and kill rewards, and
 * descriptions built from effects read out of JSON. The text tests parse a short JSON object, ask
 * the effects for their description with "|" between the parts, and compare the whole string, so
 * order, counts and markup all matter. Level 1 has a base health of 100, which lets a share such
 * as 0.1 be read directly as 10.
 */
#include "game/battle/cards/BattlerData.h"
#include "game/battle/effects/CardEffects.h"
#include "game/state/save/GameSaveData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

// Effects that the JSON leaves out add no text, so "{}" gives an empty description.
CardEffects Parse(std::string_view json) {
    CardEffects effects;
    ReadJsonText(json, effects);
    return effects;
}

TEST(Levels, HealthGrowsInSinglePrecisionAndIsCappedBeforeTheMultiple) {
    for (const auto [level, health] :
         {std::pair{1, 100}, {2, 104}, {3, 110}, {10, 155}, {50, 1092}, {95, 9812}, {96, 9999}}) {
        EXPECT_EQ(BattlerData::GetBaseHealth(level), health) << level;
    }
    // The multiple works on the unrounded health: 1.5 times the rounded 104 would be 156, not 157.
    // The cap comes first, so level 100 gives 2 × 9999 = 19998.
    EXPECT_EQ(BattlerData::GetBaseHealth(2, 1.5f), 157);
    EXPECT_EQ(BattlerData::GetBaseHealth(100, 2), 19998);
}

TEST(Levels, AKillIsWorthATwelfthOfItsLevelAndAtLeastOne) {
    // Levels 9 and 10, and 15 and 16, stand on either side of a step, so a change in rounding
    // shows up here.
    for (const auto [level, exp] : {std::pair{1, 1}, {2, 1}, {9, 1}, {10, 2}, {15, 2}, {16, 3}, {28, 5}}) {
        EXPECT_EQ(BattlerData::GetExpPerKill(level), exp) << level;
    }
}

using CardText = StoryTest;

TEST_F(CardText, EffectsReadInTheirOrderWithTheirConditionsAndCounts) {
    // The keys stand in a different order from the text in several cases, since the text follows
    // the effects' own order. Where healing has a tick, 2 stacks read as × 3 and the amount healed
    // on use is not listed.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", ""},
        {R"({"poisonCardEffect": {"numStacks": 3}, "damageEffect": {"percentDamage": 0.1}, "finiteCardEffect": {}})",
         "<b>Single Use</b>|Deals 10\u00A0damage|<b>Poison</b> × 3"},
        {R"({"healEffect": {"numStacks": 25, "percentHealedOnUse": 0.1}, "finiteCardEffect": {}})",
         "<b>Single Use</b>|Recovers 10 health"},
        {R"({"furyCardEffect": {"numStacks": 60}, "drawCardEffect": {"numCards": 1}})", "<b>Fury</b> × 60|Draw 1 card"},
        {R"({"drawCardEffect": {"numCards": 2, "whenBoosted": true, "onPoisoned": true}})",
         "<b>Boosted: </b>Draw 2 cards"},
        {R"({"damageEffect": {"percentDamage": 0.2, "applyToSelf": true, "ignoreDefense": true}, "stunEffect": {}})",
         "Interrupts charging|<b>Self:</b> Deals 20 <b>true damage</b>"},
        {R"({"healEffect": {"numStacks": 2, "percentHealedOnUse": 0.1, "percentHealedPerTick": 0.05}})",
         "+5 health per turn × 3"},
        {R"({"shieldOverTimeEffect": {"permanent": true, "shieldPerTick": 0.04}})", "+4 defense per turn"},
        {R"({"defenseMultiplierEffect": {"multiplier": 1.5}})", "Current defense x1.5"},
        {R"({"energyCostIncrementEffect": {"increment": -1}})", "Energy cost -1 after each use"},
        {R"({"woundCardEffect": {"card": "blight", "quantity": 3}, "drainEffect": {}})",
         "<b>Drains</b> adrenaline|<b>Wound:</b> Blight × 3"},
        // Frenzy sorts before the text-only effects of key 50, and those keep their order against each other.
        {R"({"intimidateCardEffect": {}, "drawCardEffect": {"numCards": 1}, "desperationCardEffect": {},
             "frenzyCardDescription": {}})",
         "Stronger at low health|Stronger at low health|Stronger at high health|Draw 1 card"},
        {R"({"desperationCardEffect": {"whenBoosted": true}, "frenzyCardDescription": {"onPoisoned": true}})",
         "<b>On Poisoned: </b>Stronger at low health|<b>Boosted: </b>Stronger at low health"},
    };
    for (const auto& [json, text] : cases) EXPECT_EQ(Parse(json).GetCardDescription("|", 1), text) << json;
    EXPECT_EQ(FormatPercent(0.3f), "30%");
}

TEST_F(CardText, DamageShowsItsBonusesAndColoursWhatStatusesChange) {
    const CardEffects effects = Parse(
        R"({"damageEffect": {"percentDamage": 0.1}, "scalingDamageEffect": {"percentBonus": 0.05, "maxStacks": 3}})");
    // The numbers after the level add to the base of 10: 10 + 3 = 13 here, 10 + 15 - 2 = 23 below.
    // The 15 is the full bonus of 3 stacks × 5, so "Max Damage" replaces "+5 damage after use".
    EXPECT_EQ(effects.GetCardDescription("|", 1, 0, 0, 3), "Deals 13\u00A0damage|+5 damage after use");
    EXPECT_EQ(effects.GetCardDescription("|", 1, 15, -2, 0),
              "Deals <b><color=#92393a>23</color></b>\u00A0damage|<b>Max Damage</b>");
}

TEST_F(CardText, DamageRoundsHalvesToEvenAndCasualModeSparesTheHerosAttacks) {
    DamageCardEffect damage;
    damage.percentDamage = 0.15f;
    // 16.5 goes down to 16 and 19.5 up to 20; rounding halves up would give 17 for the first.
    EXPECT_EQ(damage.GetAmount(110), 16);
    EXPECT_EQ(damage.GetAmount(130), 20);

    App::save->games->SetCasualMode(true);
    EXPECT_EQ(damage.GetAmount(100), 9);
    damage.ignoresDifficultyMode = true;
    EXPECT_EQ(damage.GetAmount(100), 15);
}

TEST_F(CardText, OnlyEffectsWithAPageForCardsOpenACardsTooltip) {
    const CardEffects effects = Parse(
        R"({"reinforcedEffect": {}, "damageEffect": {}, "defenseOnAdrenalineEffect": {}, "finiteCardEffect": {}})");
    // The matcher compares addresses inside the parsed effects, in their own order and not that of
    // the JSON.
    EXPECT_THAT(effects.AllEffectsWithCardTooltips(),
                testing::ElementsAre(&*effects.finiteCardEffect, &*effects.defenseOnAdrenalineEffect));
}

}  // namespace
}  // namespace Tessal
