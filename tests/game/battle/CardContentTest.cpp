#include <set>
#include <typeindex>

#include "base/Lists.h"
#include "engine/assets/Rig.h"
#include "game/battle/cards/CardData.h"
#include "game/battle/enemies/EnemyData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using CardContent = StoryTest;

TEST_F(CardContent, UsesEveryIntentAndEveryEffectButValor) {
    constexpr int KindsOfEffect = 48;
    std::set<std::type_index> kinds;
    std::set<EnemyCardData::IntentType> intents;
    for (const CardData* card : Definitions::All<CardData>()) {
        for (const CardEffectType* effect : card->cardEffects.AllActiveEffects()) kinds.emplace(typeid(*effect));
        if (const auto* move = dynamic_cast<const EnemyCardData*>(card)) intents.insert(move->intentType);
    }
    EXPECT_EQ(Count(kinds), KindsOfEffect - 1);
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
    std::set<std::string> templates;
    for (const CardData* card : Definitions::All<CardData>()) {
        const AnimationData& animation = *card->useAnimationData;
        EXPECT_FLOAT_EQ(Rig(card->battlerData->skeletonRef).Duration(animation.animName), animation.totalTime)
            << card->name;
        for (const CardVfx& vfx : card->cardVfx) templates.insert(vfx.vfxTemplate);
    }
    for (const std::string& name : templates) EXPECT_GT(Instantiate(name, Scenes::Root()).Number("duration"), 0);
}

TEST_F(CardContent, ThatBreaksARuleIsRefused) {
    const auto refusal = [](auto copy, auto spoil) -> std::string {
        spoil(copy);
        try {
            copy.Check();
        } catch (const FormatError& error) {
            return error.what();
        }
        return "";
    };
    const EnemyData& puffling = Definitions::Get<EnemyData>("puffling");
    using testing::HasSubstr;
    EXPECT_THAT(refusal(puffling, [](EnemyData& enemy) { enemy.healthMultiple = 2; }), HasSubstr("explodes"));
    EXPECT_THAT(refusal(puffling, [](EnemyData& enemy) { enemy.cardsByPhase[0].skinName = ""; }), HasSubstr("skin"));
    EXPECT_THAT(
        refusal(puffling, [](EnemyData& enemy) { enemy.cardsByPhase[0].cards[0] = enemy.cardsByPhase[0].cards[1]; }),
        HasSubstr("fallback"));
    EXPECT_THAT(refusal(Definitions::Get<EnemyData>("odys"), [](EnemyData& enemy) { enemy.cardsByPhase.pop_back(); }),
                HasSubstr("phase that is not there"));
    EXPECT_THAT(refusal(Definitions::Get<PlayerCardData>("strike"), [](PlayerCardData& card) { card.id = 1; }),
                HasSubstr("belongs to guard"));
    EXPECT_THAT(refusal(Definitions::Get<AnimationData>("hero-cast"), [](AnimationData& data) { data.hitTime = 2; }),
                HasSubstr("hitTime"));
}

}  // namespace
}  // namespace Tessal
