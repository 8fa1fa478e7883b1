/*
 * Checks the player's figure from its stored record to what is drawn, along with the items and
 * rewards that dress it. A record is read from JSON with wrong values replaced, its ids pick
 * options from the catalogue, and those options name the skins and slots that the skeleton shows.
 * The tests follow that path in both directions: by comparing saved states, by asking options for
 * their paths and by reading slots of a live figure. Plain tests build options and items by hand,
 * while the fixture's tests need a launched game with a registered player.
 */
#include <nlohmann/json.hpp>

#include "game/battle/cards/AnimationData.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/avatar/Avatar.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/avatar/PlatformAvatar.h"
#include "game/platform/avatar/PlayerDiorama.h"
#include "game/platform/avatar/RarityBadge.h"
#include "game/platform/games/GameData.h"
#include "game/platform/items/ChestData.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"
#include "support/GameTest.h"

namespace Tessal {
namespace {

using namespace testing;
using Rarity = BaseItemData::Rarity;

class AvatarTest : public GameTest {
protected:
    AvatarTest() {
        LaunchToTitle();
        Register();
    }

    static const AvatarAssets& Assets() { return AvatarAssets::Get(); }

    // Copies the look into a record of its own, so changing the argument later does not touch the
    // figure. The false marks it as someone other than the player, which keeps it out of
    // refreshes.
    static Ref<Avatar> Show(const AvatarSaveData& look) {
        const Ref<Avatar> avatar = Instantiate<Avatar>(App::OverlayParent());
        avatar->Initialize(std::make_shared<AvatarSaveData>(look), false);
        return avatar;
    }
};

TEST_F(AvatarTest, ReadsWhateverIsWrongInARecordAsItsDefault) {
    const Json defaults = ParseJson(R"({"epidermisColorId":5,"hairColorId":3,"mouthColorId":2,"eyesId":1,"faceId":0,
        "faceDetailId":999,"hairId":0,"facialHairId":999,"eyebrowsId":0,"mouthId":0,"headgearId":999,"armorId":1,
        "weaponId":0,"offhandId":0,"backgroundId":0,"numCustomizations":0})");
    // The first four are no objects with fields at all; the last has a wrong value in each of its
    // fields: ids out of range, wrong types, null and numbers too big for an int. 4294967297 is
    // 2^32 + 1 and would pass as weapon 1 if it were cut to 32 bits, so it has to be refused
    // before any narrowing.
    for (const char* text : {"{}", "null", "[3]", R"("eyesId")",
                             R"({"hairId":500,"eyesId":"blue","armorId":9,"mouthId":[1],"weaponId":4294967297,
                                 "hairColorId":null,"backgroundId":-4,"numCustomizations":1e40})"}) {
        EXPECT_EQ(AvatarSaveData(ParseJson(text)).GetSaveState(), defaults) << text;
    }

    // Numbers in another form are still taken: the text "4" and 3.0 become 4 and 3. The count
    // keeps its -2, as only ids are held against the catalogue.
    AvatarSaveData record(ParseJson(R"({"hairId":"4","eyesId":3.0,"headgearId":4,"numCustomizations":-2})"));
    Json expected = defaults;
    expected.update({{"hairId", 4}, {"eyesId", 3}, {"headgearId", 4}, {"numCustomizations", -2}});
    EXPECT_EQ(record.GetSaveState(), expected);

    // Setting the field directly goes round the reading, so SanitizeData() has to apply the same
    // rule: 500 names no eyes and falls back to the default, 1.
    record.eyesId = 500;
    record.SanitizeData();
    expected["eyesId"] = 1;
    EXPECT_EQ(record.GetSaveState(), expected);
}

TEST_F(AvatarTest, RandomizingLeavesGearAndRespectsHairstylesWithoutBeards) {
    AvatarSaveData look;
    look.headgearId = 4;
    int beards = 0;
    for (int i = 0; i < 300; ++i) {
        look.RandomizeAesthetic();
        // Reading replaces unknown ids, so a look that survives the round trip unchanged holds
        // only ids from the catalogue.
        ASSERT_EQ(AvatarSaveData(look.GetSaveState()).GetSaveState(), look.GetSaveState());
        if (look.facialHairId == BaseSkinOption::NoneId) continue;
        ++beards;
        EXPECT_TRUE(Assets().hairOptions.at(look.hairId)->randomizeWithFacialHair);
    }
    // Wide bounds for a random count: 21 to 129 beards in 300 looks pass. The lower one also makes
    // sure that the hairstyle check in the loop ran often enough to mean something.
    EXPECT_THAT(beards, AllOf(Gt(20), Lt(130)));
    EXPECT_THAT((std::array{look.headgearId, look.armorId, look.weaponId, look.faceId}), ElementsAre(4, 1, 0, 0));
}

TEST_F(AvatarTest, EquippingSetsTheFieldOfTheGearsKindAndQueuesASave) {
    AvatarSaveData look;
    // Null is accepted: it equips nothing but still queues the save.
    look.EquipCosmetic(nullptr);
    EXPECT_TRUE(App::save->saveUser);
    // The field is chosen by the kind of gear and not by the caller. The four ids differ, so a
    // value put in the wrong field would show.
    look.EquipCosmetic(Assets().GetHeadgear(2));
    look.EquipCosmetic(Assets().GetArmor(3));
    look.EquipCosmetic(Assets().GetWeapon(7));
    look.EquipCosmetic(Assets().GetOffhand(8));
    EXPECT_THAT((std::array{look.headgearId, look.armorId, look.weaponId, look.offhandId}), ElementsAre(2, 3, 7, 8));
}

TEST_F(AvatarTest, ReadsRewardTexts) {
    // The number after the colon is an amount for a resource but an id for gear: "ludo:250" is 250
    // of one item, while "armor:3" below is one piece of armour number 3.
    const PlatformItemInstance ludos = Assets().GetItemInstanceFromString("ludo:250");
    EXPECT_EQ(ludos.data->id, ResourceData::LudosId);
    EXPECT_EQ(ludos.quantity, 250);
    EXPECT_FALSE(ludos.IsGold());
    EXPECT_TRUE(Assets().GetItemInstanceFromString("gold:1").IsGold());
    EXPECT_FALSE(Assets().GetItemInstanceFromString("weapon:0").IsGold());

    const PlatformItemInstance armor = Assets().GetItemInstanceFromString("armor:3");
    EXPECT_EQ(armor.data->ItemName(), "Skulking Garb");
    EXPECT_EQ(armor.quantity, 1);

    // Four ways to be refused: an unknown kind, a known kind with an id that does not exist, no
    // number and a number that is not one. Each error carries the offending text so that the entry
    // can be found.
    const std::pair<const char*, const char*> refused[] = {
        {"gem:1", "No reward instance for reward key: gem in string: gem:1"},
        {"weapon:16", "No item data found for reward: weapon:16"},
        {"gold", "gold"},
        {"gold:lots", "gold:lots"},
    };
    for (const auto& [text, message] : refused) {
        EXPECT_THAT([&] { Assets().GetItemInstanceFromString(text); }, ThrowsMessage<FormatError>(HasSubstr(message)));
    }
}

TEST(ItemTest, AnAmountHasTheRarityOfTheHighestRequirementThatItMeets) {
    ResourceData resource;
    // Out of order, so neither the first nor the last requirement met will do. 499 meets 100 and
    // 10 and takes Rare, the higher one; 9 meets none and stays Common.
    resource.rarityRequirements = {{Rarity::Rare, 100}, {Rarity::Epic, 500}, {Rarity::Uncommon, 10}};
    const std::pair<int, Rarity> cases[] = {
        {9, Rarity::Common}, {10, Rarity::Uncommon}, {499, Rarity::Rare}, {9000, Rarity::Epic}};
    for (const auto& [amount, rarity] : cases) EXPECT_EQ((PlatformItemInstance{&resource, amount}).GetRarity(), rarity);
}

TEST(ItemTest, NamesWhatHasNoNameOfItsOwn) {
    OffhandOption shield;
    shield.id = 1;
    // Gear without a name is called by its kind and id. Chests have fixed names by id, and an id
    // past the last one gives an empty name, not an error.
    EXPECT_EQ(shield.ItemName(), "Shield 1");
    ChestData chest;
    chest.id = 3;
    EXPECT_EQ(chest.ItemName(), "Legendary Chest");
    chest.id = 4;
    EXPECT_EQ(chest.ItemName(), "");
}

TEST(SkinOptionTest, HeadgearDecidesWhatShowsOfHairAndBeards) {
    HairOption hair;
    hair.id = 2;
    HeadgearOption hat;
    hat.hideTopHair = hat.hideMidHair = true;
    // With no headgear among the options, hair names only its shadow. With a hat that hides the
    // top and middle, the shadow and the four back layers remain.
    EXPECT_THAT(hair.GetSkinPaths({&hair}), ElementsAre("hairstyles/hairstyle-2/hair-shadow-2"));
    EXPECT_THAT(hair.GetSkinPaths({&hair, &hat}),
                ElementsAre(EndsWith("shadow-2"), EndsWith("2-back-colour"), EndsWith("2-back-shader"),
                            EndsWith("2-back-upper-colour"), EndsWith("2-back-upper-shader")));

    FacialHairOption tucked;
    tucked.id = 5;
    FacialHairOption beard;
    beard.id = 3;
    beard.tuckedInBeard = &tucked;
    // Sets the visibility on the shared hat before asking, so each call stands alone whatever the
    // one before it left.
    const auto under = [&](const FacialHairOption& option, HeadgearOption::BeardVisibility visibility) {
        hat.beardVisibility = visibility;
        return option.GetSkinPaths({&hat}).front();
    };
    using enum HeadgearOption::BeardVisibility;
    EXPECT_THAT(under(beard, Full), EndsWith("-3-colour"));
    // The beard hands over to its tucked form, number 5. That form has none of its own, so in the
    // next line it stands for itself.
    EXPECT_THAT(under(beard, Tucked), EndsWith("-5-colour"));
    EXPECT_THAT(under(tucked, Tucked), EndsWith("-5-colour"));
    EXPECT_THAT(under(beard, None), EndsWith("-999-colour"));
}

// The engine skips a skin or a slot that the rig lacks, so a misspelt one would only show as a missing limb.
TEST_F(AvatarTest, TheRigHasEverySkinAndSlotThatTheCatalogueNames) {
    const Rig rig("avatar/avatar");
    // Hair names little more than a shadow when no headgear is given, so the bare-head option goes
    // in to bring out its other skins.
    const SkinOptions bareHead{Assets().GetHeadgear(BaseSkinOption::NoneId)};
    for (const BaseSkinOption* option : Definitions::All<BaseSkinOption>()) {
        if (option->id == BaseSkinOption::NoneId) continue;
        for (const std::string& skin : option->GetSkinPaths(bareHead)) EXPECT_TRUE(rig.HasSkin(skin)) << skin;
    }
    const AvatarAssets& assets = Assets();
    for (const auto& slots :
         {assets.epidermisColorSlots, assets.epidermisShadeSlots, assets.mouthColorSlots, assets.mouthShadeSlots,
          assets.hairColorSlots, assets.hairShadeSlots, assets.eyebrowColorSlots, assets.eyebrowShadeSlots,
          assets.facialHairColorSlots, assets.facialHairShadeSlots}) {
        for (const std::string& slot : slots) EXPECT_TRUE(rig.HasSlot(slot)) << slot;
    }

    // Has to be raised or lowered whenever cosmetics are added to the catalogue or removed.
    EXPECT_EQ(assets.TotalCosmeticsCount(), 68);
    for (const GearOption* gear : Definitions::All<GearOption>()) {
        // A name that ends in the gear's own id is the fallback, such as "Shield 1", and means
        // that the catalogue lacks a proper one.
        EXPECT_THAT(gear->ItemName(), Not(EndsWith(std::to_string(gear->id))));
        EXPECT_EQ(Await(gear->FetchIcon()), gear->icon);
    }
}

TEST_F(AvatarTest, EachFigureFollowsItsOwnRecordAndOnlyThePlayersRefreshes) {
    AvatarSaveData helmeted;
    helmeted.headgearId = 4;
    const Ref<Avatar> other = Show(helmeted);
    const Ref<Avatar> own = Instantiate<Avatar>(App::OverlayParent());
    own->Initialize(App::save->user->avatar, true);
    // This headgear covers the ears and the top of the hair, so those slots are empty on the other
    // figure, while the player's own, bare-headed, fills them.
    for (const char* slot : {"ear-L-colour", "ear-R-shader", "hair-top-colour"}) {
        EXPECT_EQ(other->skeleton.SlotPart(slot), "") << slot;
        EXPECT_NE(own->skeleton.SlotPart(slot), "") << slot;
    }

    // As when the user's document is read again.
    App::save->user->avatar = std::make_shared<AvatarSaveData>(Json{{"hairColorId", 6}});
    // The record was replaced as a whole, so the player's figure has to fetch it anew from App's
    // save; the pointer it was given at first still leads to the old colour. The other figure
    // keeps the default colour, 3.
    PlatformEvents::FireRefreshAvatar();
    EXPECT_EQ(own->skeleton.SlotColor("hair-back-colour"), Assets().GetHairColor(6)->primaryColor);
    EXPECT_EQ(other->skeleton.SlotColor("hair-back-colour"), Assets().GetHairColor(3)->primaryColor);
}

TEST_F(AvatarTest, AnUnknownOptionLeavesTheFigureAsItWas) {
    const Ref<Avatar> avatar = Show({});
    const std::string hair = avatar->skeleton.SlotPart("hair-top-colour");
    AvatarSaveData broken;
    broken.hairId = 500;
    // The failure has to come before any slot is changed, or the figure would be left half
    // dressed.
    EXPECT_ANY_THROW(avatar->Initialize(std::make_shared<AvatarSaveData>(broken), false));
    EXPECT_EQ(avatar->skeleton.SlotPart("hair-top-colour"), hair);
}

TEST_F(AvatarTest, AnActionSoundsAtItsHitAndStepsThereAndBack) {
    const Ref<Avatar> avatar = Show({});
    AnimationData attack;
    attack.animName = "attack-1";
    attack.hitTime = 0.3f;
    attack.totalTime = 1.2f;
    attack.sfx = {{.sfx = Sound("sfx/whoosh"), .startTime = 0.1f, .playInBattle = false}};
    attack.animMovement = {2, 5};
    std::vector<float> delays;
    const auto listening =
        AudioEvents::OnPlaySfx.Subscribe([&](const Sound&, float delay) { delays.push_back(delay); });

    avatar->StartActionAnimation(attack, Callback(avatar.Get(), &Avatar::SetIdleAnimation, "idle-battle"));
    // The sound is sent at the start with its delay, so it is known before any time passes. The
    // delay is the hit time, 0.3, and not the sound's own start time of 0.1.
    EXPECT_THAT(delays, ElementsAre(0.3f));
    RunSeconds(1);
    // One second in, the figure still stands two units away but is already idle, as the callback
    // has run. By 1.6 seconds, past the total time of 1.2, it is back where it began.
    EXPECT_NEAR(avatar->self.Offset().x, 2, 0.01);
    EXPECT_EQ(avatar->skeleton.CurrentAnimation(), "idle-battle");
    RunSeconds(0.6);
    EXPECT_NEAR(avatar->self.Offset().Length(), 0, 0.01);
}

TEST_F(AvatarTest, ADioramaShowsItsPlayerInAnyGameAndFadesWithThePlatform) {
    App::save->games->curGameId = static_cast<int>(GameTitle::ChampionsOfOmbervale);
    const auto diorama = Instantiate<PlayerDiorama>(App::OverlayParent());
    diorama->Initialize(App::save->user);
    App::save->user->stars = 417;
    // The stars were changed after Initialize(), and this call brings the new total into view. The
    // nickname further down needs no such call, because its event makes the diorama read it again.
    diorama->UpdatePlayerData();
    RunFrames();
    EXPECT_TRUE(Shows("Farmhand"));
    EXPECT_TRUE(Shows("417"));

    App::save->user->nickname = "<b>Mei";
    PlatformEvents::FireNicknameUpdated();
    RunFrames();
    // The tag has to appear as typed: a nickname is shown as plain text, never as formatting.
    EXPECT_TRUE(Shows("<b>Mei"));

    PlatformEvents::FireReturnToGame();
    RunSeconds(0.3);
    // Every channel reaches zero, not just the alpha, within 0.3 seconds of the event.
    EXPECT_EQ(diorama->platformAvatar->avatar->skeleton.GetColor(), (Color{0, 0, 0, 0}));
}

TEST_F(AvatarTest, ARarityBadgeNamesTheKindOfGear) {
    // The words come from the item's rarity and the kind of gear, in capitals; the piece's own
    // name is not what the badge shows.
    Instantiate<RarityBadge>(App::OverlayParent())->Initialize(Assets().GetOffhand(0), true);
    RunFrames();
    EXPECT_TRUE(Shows("COMMON SHIELD"));
}

}  // namespace
}  // namespace Tessal
