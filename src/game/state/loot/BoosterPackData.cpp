/*
 * Defines a booster pack and the two draws that fill it: a rarity by its odds, then a card of that
 * rarity. Both rarity draws use the same filtered odds and the same weighing, so a given roll
 * means the same in each. Check runs over the odds so that a drawn rarity has a card to give.
 */
#include "game/state/loot/BoosterPackData.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "game/camp/quests/QuestData.h"
#include "game/core/App.h"
#include "game/core/services/RemoteConfig.h"
#include "game/state/loot/LootData.h"

namespace Tessal {

TESSAL_DEFINITION(BoosterPackData);

namespace {

std::vector<RarityOdds> WithOdds(const std::vector<RarityOdds>& odds) {
    // Rarities at 0 or below are dropped, so they cannot be drawn.
    return Where(odds, [](const RarityOdds& entry) { return entry.appearRate > 0; });
}

std::vector<const PlayerCardData*> OfRarity(const std::vector<const PlayerCardData*>& cards,
                                            CardData::CardRarity rarity) {
    return Where(cards, [rarity](const PlayerCardData* card) { return card->rarity == rarity; });
}

}  // namespace

void RarityOdds::Fields(Archive& field) {
    field.Required("rarity", rarity);
    field.Required("appearRate", appearRate);
}

void BoosterPackData::Fields(Archive& field) {
    field.Required("id", id);
    field.Required("packName", packName);
    field("sprite", sprite);
    field("costKey", costKey);
    field("goldData", goldData);
    field.Required("cards", cards);
    field("isTutorialBoosterPack", isTutorialBoosterPack);
    field("guaranteeNewCards", guaranteeNewCards);
    field("rarityOdds", rarityOdds);
    field("firstPackCards", firstPackCards);
    field("milestonePrereq", milestonePrereq);
    field("questCompletionPrereq", questCompletionPrereq);
}

void BoosterPackData::Check() const {
    for (const RarityOdds& odds : rarityOdds) {
        // A rarity without odds may lack cards, because it is never rolled.
        Require(odds.appearRate <= 0 || !OfRarity(cards, odds.rarity).empty(),
                "it has odds for " + EnumName(odds.rarity) + " cards, but no such card");
    }
}

int BoosterPackData::FinalCost() const {
    // The text is read first to tell whether the key has a value at all; only then is it read as a
    // number.
    return App::remoteConfig->GetString(costKey).empty() ? 0 : App::remoteConfig->GetInt(costKey);
}

const PlayerCardData* BoosterPackData::GetCardOfRarity(CardData::CardRarity rarity) const {
    const auto candidates = OfRarity(cards, rarity);
    return Random::Pick(candidates);
}

CardData::CardRarity BoosterPackData::RarityOfRoll(float roll) const {
    // With odds of 70 and 30, a roll of 69 gives the first rarity, as 70 exceeds it. A roll of 70
    // gives the second, as only the running sum of 100 does.
    return Random::WeightedAt(WithOdds(rarityOdds), &RarityOdds::appearRate, roll, Random::Weighing::Exceeding).rarity;
}

CardData::CardRarity BoosterPackData::RollRarity() const {
    return Random::PickWeighted(WithOdds(rarityOdds), &RarityOdds::appearRate, Random::Weighing::Exceeding).rarity;
}

}  // namespace Tessal
