#include "game/battle/cards/ContentRules.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include <fmt/core.h>

#include "base/Enum.h"
#include "base/Lists.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/effects/InstantEffects.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/QuickDrawAbility.h"

namespace Tessal {

namespace {

/// The first battle deals these before the player owns a deck.
constexpr int FirstDeckAttack = 0;
constexpr int FirstDeckDefense = 1;
constexpr int FirstDeckThird = 3;
/// A longer cooldown reads "Once per battle", which only a cooldown that no battle outlasts keeps true.
constexpr int LongestCountedCooldown = 14;
constexpr int OncePerBattle = 99;

const PlayerCardData* WithId(const std::vector<const PlayerCardData*>& cards, int id) {
    return FirstOrNull(cards, [id](const PlayerCardData* card) { return card->id == id; });
}

const PlayerCardData* Named(const std::vector<const PlayerCardData*>& cards, std::string_view name) {
    return FirstOrNull(cards, [name](const PlayerCardData* card) { return card->cardName == name; });
}

int Materials(const RecipeLootData& recipe) {
    int total = 0;
    for (const ResourceInstance& resource : recipe.resources) total += resource.quantity;
    return total;
}

void CheckFirstDeck(const BattleContent& content, std::vector<std::string>& broken) {
    const auto check = [&](int id, const char* cardType) {
        const PlayerCardData* card = WithId(content.cards, id);
        if (!card) {
            broken.push_back(fmt::format("the first battle's deck needs a card with the id {}", id));
        } else if (cardType && (!card->cardType || card->cardType->name != cardType)) {
            broken.push_back(fmt::format("the first battle's card {} must be of the type {}", id, cardType));
        }
    };
    check(FirstDeckAttack, "attack");
    check(FirstDeckDefense, "defense");
    check(FirstDeckThird, nullptr);
}

void CheckNamedCards(const BattleContent& content, std::vector<std::string>& broken) {
    for (const char* name : {"Colossal Strike", "Snakeskin"}) {
        if (!Named(content.cards, name)) broken.push_back(fmt::format("the story needs the card \"{}\"", name));
    }
    for (const char* name : {"Blight", "Confusion", "Jagged Barbs"}) {
        const PlayerCardData* wound = Named(content.cards, name);
        if (!wound || !dynamic_cast<const WoundCardData*>(wound) || !wound->IsWound()) {
            broken.push_back(fmt::format("the wound \"{}\" must be a WoundCardData among the game's cards", name));
        }
    }
}

void CheckQuickDraws(const BattleContent& content, std::vector<std::string>& broken) {
    for (const QuickDrawAbility* ability : content.quickDraws) {
        if (ability->cooldown > LongestCountedCooldown && ability->cooldown != OncePerBattle) {
            broken.push_back(
                fmt::format("{} reads \"Once per battle\", so its cooldown must be {}", ability->name, OncePerBattle));
        }
    }
    // A new deck starts with quick draw 0, so it must be the one whose gear is the first in reach.
    std::vector<const RecipeLootData*> carriers;
    for (const RecipeLootData* recipe : content.recipes) {
        if (recipe->HasQuickDrawAbility()) carriers.push_back(recipe);
    }
    const RecipeLootData* first =
        FirstOrNull(carriers, [](const RecipeLootData* recipe) { return recipe->quickDrawAbility->id == 0; });
    if (!first) {
        broken.push_back("no recipe carries the quick draw with the id 0");
        return;
    }
    for (const RecipeLootData* other : carriers) {
        if (Materials(*other) < Materials(*first)) {
            broken.push_back(
                fmt::format("the quick draw with the id 0 must be the first that can be crafted, but {} "
                            "needs fewer materials than {}",
                            other->name, first->name));
        }
    }
}

/// The keys of the effects that only stand in texts or belong to omens.
bool NeedsNoCard(std::string_view key) {
    return key == "valorCardEffect";
}

void CheckEverythingUsed(const BattleContent& content, std::vector<std::string>& broken) {
    std::set<std::string_view> effects;
    std::set<std::string> conditions;
    std::set<EnemyCardData::IntentType> intents;
    const auto note = [&](const CardData& card) {
        for (const std::string_view key : card.cardEffects.ActiveKeys()) effects.insert(key);
        for (const CardEffectType* effect : card.cardEffects.AllActiveEffects()) {
            if (effect->whenBoosted) conditions.insert("whenBoosted");
            if (effect->onEnemyExposed) conditions.insert("onEnemyExposed");
            if (effect->onPoisoned) conditions.insert("onPoisoned");
            if (effect->onInterrupt) conditions.insert("onInterrupt");
        }
    };
    for (const PlayerCardData* card : content.cards) note(*card);
    for (const EnemyCardData* move : content.moves) {
        note(*move);
        intents.insert(move->intentType);
    }
    for (const std::string_view key : CardEffects::AllKeys()) {
        if (!NeedsNoCard(key) && !effects.contains(key)) broken.push_back(fmt::format("no card uses {}", key));
    }
    for (const char* condition : {"whenBoosted", "onEnemyExposed", "onPoisoned", "onInterrupt"}) {
        if (!conditions.contains(condition))
            broken.push_back(fmt::format("no effect uses the condition {}", condition));
    }
    for (const EnemyCardData::IntentType intent : EnumValues<EnemyCardData::IntentType>()) {
        if (!intents.contains(intent)) broken.push_back(fmt::format("no enemy shows the intent {}", EnumName(intent)));
    }
}

/// Each card has a sound of its own: the clips it plays, in order, are no other card's.
void CheckOwnSounds(const BattleContent& content, std::vector<std::string>& broken) {
    std::map<std::vector<std::string>, const PlayerCardData*> owners;
    for (const PlayerCardData* card : content.cards) {
        std::vector<std::string> clips;
        for (const CardSfx& sound : card->cardSfx) clips.push_back(sound.sfx ? sound.sfx->audioClip.Name() : "");
        const auto [owner, isNew] = owners.try_emplace(clips, card);
        if (!isNew) {
            broken.push_back(
                fmt::format("\"{}\" plays the same sounds as \"{}\"", card->cardName, owner->second->cardName));
        }
    }
}

/// A text that promises an amount of nothing, as a tiny fraction at the lowest level gives, reads as a number left out.
bool ShowsNoAmount(const std::string& text) {
    static const std::regex zero{R"((^|[^0-9.])\+?0(\xC2\xA0| )(damage|defense|health|<b>true damage))"};
    return std::regex_search(text, zero);
}

/// At the lowest level, where the amounts are smallest. The damage line is built here from the authored fraction,
/// since its casual-mode weakening reads the player's records, which the definitions load before.
void CheckAmountsShown(const BattleContent& content, std::vector<std::string>& broken) {
    constexpr int LowestHealthBase = 100;
    const auto check = [&](const CardData& card) {
        for (const CardEffectType* effect : card.cardEffects.AllActiveEffects()) {
            const auto* damage = dynamic_cast<const DamageCardEffect*>(effect);
            const std::string text =
                damage ? fmt::format("Deals {} damage", Scaled(damage->percentDamage, LowestHealthBase))
                       : effect->GetDescription(LowestHealthBase);
            if (ShowsNoAmount(text)) {
                broken.push_back(
                    fmt::format("\"{}\" reads \"{}\" at level 1: an amount there is 0", card.cardName, text));
            }
        }
    };
    for (const PlayerCardData* card : content.cards) check(*card);
    for (const EnemyCardData* move : content.moves) check(*move);
}

}  // namespace

std::vector<std::string> BattleContent::BrokenRules() const {
    std::vector<std::string> broken;
    CheckFirstDeck(*this, broken);
    CheckNamedCards(*this, broken);
    CheckQuickDraws(*this, broken);
    CheckEverythingUsed(*this, broken);
    CheckOwnSounds(*this, broken);
    CheckAmountsShown(*this, broken);
    return broken;
}

}  // namespace Tessal
