#pragma once

#include <string>
#include <vector>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"
#include "game/battle/cards/CardData.h"
#include "game/state/adventure/Milestones.h"

namespace Tessal {

class LootData;
class PlayerCardData;
class QuestData;

struct RarityOdds {
    void Fields(Archive& field);

    CardData::CardRarity rarity{};
    float appearRate = 0;
};

class BoosterPackData : public Definition {
public:
    void Fields(Archive& field) override;
    void Check() const override;

    const std::string& GetName() const { return packName; }
    /// 0 when the remote configuration lacks `costKey`.
    int FinalCost() const;
    bool HasHardcodedFirstCards() const { return !firstPackCards.empty(); }
    /// Throws when there is none. Loading checks that every rarity with odds has a card.
    const PlayerCardData* GetCardOfRarity(CardData::CardRarity rarity) const;
    /// Of a roll from 0 to the sum of the odds: the first rarity whose running sum of odds is above it, so that a roll
    /// on the boundary of two rarities gives the later one. Throws when no rarity has odds.
    CardData::CardRarity RarityOfRoll(float roll) const;
    CardData::CardRarity RollRarity() const;

    int id = 0;
    std::string packName;
    Sprite sprite;
    std::string costKey;
    /// What it is paid in.
    const LootData* goldData = nullptr;
    std::vector<const PlayerCardData*> cards;
    bool isTutorialBoosterPack = false;
    bool guaranteeNewCards = false;
    std::vector<RarityOdds> rarityOdds;
    std::vector<const PlayerCardData*> firstPackCards;
    Milestones::Milestone milestonePrereq{};
    const QuestData* questCompletionPrereq = nullptr;
};

}  // namespace Tessal
