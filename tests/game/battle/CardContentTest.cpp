/*
 * Checks the shipped card and enemy definitions against the rules the battle code relies on, then
 * shows that those rules reject spoiled content. The first two tests walk the loaded definitions
 * directly, counting the effects and intents in use and comparing asset names and timings with the
 * real rigs and visual effects. The last two cover refusal at two levels: Check throws for a
 * single bad definition, while BattleContent::BrokenRules returns complaints about how lists of
 * cards, moves, abilities and recipes fit together. In both, one thing is changed on a copy and
 * the message is searched for a telling phrase, so the shared definitions stay as they were
 * loaded.
 */
#include <set>
#include <typeindex>

#include "base/Lists.h"
#include "base/Strings.h"
#include "engine/assets/Rig.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/cards/ContentRules.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/services/RemoteConfig.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/QuickDrawAbility.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using CardContent = StoryTest;

TEST_F(CardContent, UsesEveryIntentAndEveryEffectButValor) {
    // Counts the unused effect too, so 47 distinct kinds must turn up on cards. A new effect type
    // has to raise this number and appear on some card.
    constexpr int KindsOfEffect = 48;
    std::set<std::type_index> kinds;
    std::set<EnemyCardData::IntentType> intents;
    for (const CardData* card : Definitions::All<CardData>()) {
        // Dereferencing gives typeid the concrete effect type behind the base pointer; the set
        // then counts a type once however many cards carry it.
        for (const CardEffectType* effect : card->cardEffects.AllActiveEffects()) kinds.emplace(typeid(*effect));
        if (const auto* move = dynamic_cast<const EnemyCardData*>(card)) intents.insert(move->intentType);
    }
    EXPECT_EQ(Count(kinds), KindsOfEffect - 1);
    // The set holds no duplicates, so equal sizes mean that no intent was left out.
    EXPECT_EQ(intents.size(), EnumValues<EnemyCardData::IntentType>().size());
}

TEST_F(CardContent, NamesOnlySkinsAnimationsAndVisualEffectsThatExist) {
    for (const EnemyData* enemy : Definitions::All<EnemyData>()) {
        const Rig rig(enemy->skeletonRef);
        for (const CardPhase& phase : enemy->cardsByPhase) EXPECT_TRUE(rig.HasSkin(phase.skinName)) << enemy->name;
        for (const std::string& name : {enemy->animIdleBattle, enemy->animIdleInjured, enemy->animRun, enemy->animFlee,
                                        enemy->animDeath, enemy->animChargingStart, enemy->animChargingIdle}) {
            EXPECT_TRUE(rig.HasAnimation(name)) << enemy->name << " " << name;
        }
    }
    // Gathered in a set first, so a template shared by several cards is instantiated once.
    std::set<std::string> templates;
    for (const CardData* card : Definitions::All<CardData>()) {
        const AnimationData& animation = *card->useAnimationData;
        // The duration is stored in the data as well as in the rig, so re-exporting an animation
        // with a new length means updating totalTime too.
        EXPECT_FLOAT_EQ(Rig(card->battlerData->skeletonRef).Duration(animation.animName), animation.totalTime)
            << card->name;
        for (const CardVfx& vfx : card->cardVfx) templates.insert(vfx.vfxTemplate);
    }
    for (const std::string& name : templates) EXPECT_GT(Instantiate(name, Scenes::Root()).Number("duration"), 0);
}

TEST_F(CardContent, ThatBreaksARuleIsRefused) {
    // Takes the definition by value, so spoiling it leaves the shared one intact. The explicit
    // std::string return copies the message before the exception that owns it is destroyed.
    const auto refusal = [](auto copy, auto spoil) -> std::string {
        spoil(copy);
        try {
            copy.Check();
        } catch (const FormatError& error) {
            return error.what();
        }
        // A definition that passes its check yields an empty string, which contains none of the
        // expected phrases, so the expectation fails.
        return "";
    };
    const EnemyData& puffling = Definitions::Get<EnemyData>("puffling");
    using testing::HasSubstr;
    EXPECT_THAT(refusal(puffling, [](EnemyData& enemy) { enemy.healthMultiple = 2; }), HasSubstr("explodes"));
    EXPECT_THAT(refusal(puffling, [](EnemyData& enemy) { enemy.cardsByPhase[0].skinName = ""; }), HasSubstr("skin"));
    EXPECT_THAT(refusal(puffling, [](EnemyData& enemy) { enemy.icon = {}; }), HasSubstr("icon"));
    // Duplicating the second card over the first leaves the phase the same length, so the
    // complaint is about which cards it holds, not how many.
    EXPECT_THAT(
        refusal(puffling, [](EnemyData& enemy) { enemy.cardsByPhase[0].cards[0] = enemy.cardsByPhase[0].cards[1]; }),
        HasSubstr("fallback"));
    // Dropping the last phase leaves something in the enemy still referring to it.
    EXPECT_THAT(refusal(Definitions::Get<EnemyData>("odys"), [](EnemyData& enemy) { enemy.cardsByPhase.pop_back(); }),
                HasSubstr("phase that is not there"));
    EXPECT_THAT(refusal(Definitions::Get<PlayerCardData>("strike"), [](PlayerCardData& card) { card.id = 1; }),
                HasSubstr("belongs to guard"));
    EXPECT_THAT(refusal(Definitions::Get<AnimationData>("hero-cast"), [](AnimationData& data) { data.hitTime = 2; }),
                HasSubstr("hitTime"));
    EXPECT_THAT(refusal(Definitions::Get<PlayerCardData>("stunning-bolt"),
                        [](PlayerCardData& card) { card.cardEffects.stunEffect->numTurns = 1; }),
                HasSubstr("numTurns"));
}

TEST_F(CardContent, KeepsTheRulesOfTheWhole) {
    const CardAdventureGameData& game = *App::assets->StoryData();
    const BattleContent content{game.cards, Definitions::All<EnemyCardData>(), game.quickDrawAbilities, game.recipes};
    EXPECT_THAT(content.BrokenRules(), testing::IsEmpty());
    // With n = 6 the roll runs from 1 to 10; with n = 5 it could come out as 0.
    EXPECT_GT(App::remoteConfig->GetInt("gold_per_enemy"), 5) << "a roll of n - 5 to n + 4 must give some gold";

    // Copies to spoil, which outlive the content that points at them.
    static PlayerCardData plainWound = Definitions::Get<PlayerCardData>("blight");
    static PlayerCardData skill = Definitions::Get<PlayerCardData>("guard");
    skill.cardType = &Definitions::Get<CardType>("skill");
    static QuickDrawAbility longRest = *game.quickDrawAbilities.front();
    longRest.cooldown = 20;
    // Only the ability is filled in below, leaving the materials at their defaults.
    static RecipeLootData cheapCarrier;
    static PlayerCardData echo = Definitions::Get<PlayerCardData>("snap-cut");
    echo.cardSfx = Definitions::Get<PlayerCardData>("strike").cardSfx;
    cheapCarrier.quickDrawAbility = &Definitions::Get<QuickDrawAbility>("quick-draw-1");
    static PlayerCardData graze = Definitions::Get<PlayerCardData>("strike");
    // A share of 0.004 is 0.4 percent, which the card text shows as 0.
    graze.cardEffects.damageEffect->percentDamage = 0.004f;

    // Works on its own copy of the list, so one case cannot affect the next.
    const auto without = [](auto list, auto drop) {
        std::erase_if(list, drop);
        return list;
    };
    // Compares pointers, so the card to replace must be the very object in the list. If it is not
    // found, the list comes back unchanged and the case fails for want of a complaint. The two
    // pointers have separate types because the originals are const and the copies are not.
    const auto swapped = [](auto list, auto from, auto to) {
        std::ranges::replace(list, from, to);
        return list;
    };
    struct Case {
        // Label printed when the case fails; the complaint below is the text that must appear.
        const char* spoiled;
        BattleContent content;
        const char* complaint;
    };
    const auto named = [](std::string_view name) {
        // Captures a view, not a copy, so the name must outlive the predicate, as a string literal
        // does.
        return [name](const auto* card) { return card->cardName == name; };
    };
    const Case cases[] = {
        {"no card 0",
         {without(content.cards, [](auto* card) { return card->id == 0; }), content.moves, content.quickDraws,
          content.recipes},
         "id 0"},
        {"a skill for card 1",
         {swapped(content.cards, &Definitions::Get<PlayerCardData>("guard"), &skill), content.moves, content.quickDraws,
          content.recipes},
         "type defense"},
        {"no Snakeskin",
         {without(content.cards, named("Snakeskin")), content.moves, content.quickDraws, content.recipes},
         "\"Snakeskin\""},
        {"a plain card as a wound",
         {swapped(content.cards, &Definitions::Get<PlayerCardData>("blight"), &plainWound), content.moves,
          content.quickDraws, content.recipes},
         "\"Blight\""},
        {"a long rest",
         {content.cards, content.moves, swapped(content.quickDraws, content.quickDraws.front(), &longRest),
          content.recipes},
         "cooldown must be 99"},
        {"a cheaper carrier",
         [&] {
             auto recipes = content.recipes;
             // Added rather than swapped in, so the existing recipes remain for it to be compared
             // with.
             recipes.push_back(&cheapCarrier);
             return BattleContent{content.cards, content.moves, content.quickDraws, recipes};
         }(),
         "needs fewer materials"},
        {"no fleeing enemy",
         {content.cards, without(content.moves, [](auto* move) { return move->cardEffects.fleeEffect.has_value(); }),
          content.quickDraws, content.recipes},
         "no card uses fleeEffect"},
        {"no buff intent",
         {content.cards,
          without(content.moves, [](auto* move) { return move->intentType == EnemyCardData::IntentType::Buff; }),
          content.quickDraws, content.recipes},
         "intent Buff"},
        {"nothing on poisoned foes",
         {without(content.cards,
                  [](auto* card) {
                      // Player cards and enemy moves can both meet this condition, so both lists
                      // are filtered; a single remaining user would keep the rule satisfied.
                      return Any(card->cardEffects.AllActiveEffects(), [](auto* effect) { return effect->onPoisoned; });
                  }),
          without(content.moves,
                  [](auto* move) {
                      return Any(move->cardEffects.AllActiveEffects(), [](auto* effect) { return effect->onPoisoned; });
                  }),
          content.quickDraws, content.recipes},
         "condition onPoisoned"},
        {"a card that sounds like another",
         {swapped(content.cards, &Definitions::Get<PlayerCardData>("snap-cut"), &echo), content.moves,
          content.quickDraws, content.recipes},
         "\"Snap Cut\" plays the same sounds as \"Strike\""},
        {"a strike of next to nothing",
         {swapped(content.cards, &Definitions::Get<PlayerCardData>("strike"), &graze), content.moves,
          content.quickDraws, content.recipes},
         "\"Strike\" reads \"Deals 0"},
    };
    for (const Case& each : cases) {
        // One change may break several rules, so the complaints are joined and the expected one
        // may stand anywhere among them.
        EXPECT_THAT(Strings::Join(each.content.BrokenRules(), "; "), testing::HasSubstr(each.complaint))
            << each.spoiled;
    }
}

}  // namespace
}  // namespace Tessal
