/*
 * Drives the avatar customizer as a player would, by tapping controls and running the clock, and
 * then compares the marked buttons with the avatar record being edited. The fixture launches to
 * the title, registers an account and puts a customizer under the overlay, and each test then
 * opens a section of it. Edits reach the record at the tap, while the save flag and the
 * customization count change when the customizer closes. Gear tests fill the inventory before
 * opening, and a last test measures the grid on its own.
 */
#include "base/Lists.h"
#include "game/core/controls/RadioButton.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/platform/avatar/AvatarAssets.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/customizer/AvatarCustomizer.h"
#include "game/platform/customizer/ColorSelection.h"
#include "game/platform/customizer/CustomizerAestheticPage.h"
#include "game/platform/customizer/Customizing.h"
#include "game/platform/customizer/DynamicGrid.h"
#include "game/platform/customizer/GearSelection.h"
#include "game/state/save/InventorySaveData.h"
#include "game/state/save/SaveData.h"
#include "support/GameTest.h"

namespace Tessal {
namespace {

using namespace testing;

class CustomizerTest : public GameTest {
protected:
    CustomizerTest() {
        LaunchToTitle();
        Register();
        customizer = Instantiate<AvatarCustomizer>(App::OverlayParent());
    }

    static AvatarSaveData& Look() { return *Customizing::EditedAvatar(); }

    // Buttons are looked up in the live tree, so the wait lets the section build them first.
    void Open(CustomizerSection section) {
        customizer->StartCustomization(section);
        RunSeconds(0.4);
    }
    void Press(std::string_view text) {
        Tap(text);
        RunSeconds(0.4);
    }

    /// The one with that id, or else the one that is marked.
    Ref<RadioButton> Option(std::string_view group, std::optional<int> id = {}) const {
        return FirstOrNull(customizer->self.GetComponentsInChildren<RadioButton>(), [&](const auto& button) {
            return *button->groupId == group && (id ? Customizing::OptionId(*button) == id : button->selected);
        });
    }
    // Needs the tab that holds the group to be open and one of its buttons to be marked, because
    // the result of the search is used unchecked.
    int Marked(std::string_view group) const { return Customizing::OptionId(*Option(group)); }

    // Keeps the order of the tree, which the tests on sorting rely on.
    std::vector<int> OfferedGear() const {
        std::vector<int> ids;
        for (const auto& button : customizer->self.GetComponentsInChildren<GearSelection>()) {
            ids.push_back(button->gear->id);
        }
        return ids;
    }

    Ref<AvatarCustomizer> customizer;
};

// Closing without a change must neither count nor save. Three edits in one visit then count as one
// customization, and the save flag stays down until the close.
TEST_F(CustomizerTest, SavesOnceWhenItClosesAfterChanges) {
    Open(CustomizerSection::Base);
    EXPECT_EQ(Marked("skin"), 5);
    Tap("Done");
    EXPECT_EQ(Look().numCustomizations, 0);
    EXPECT_FALSE(App::save->saveUser);

    Open(CustomizerSection::Base);
    Press("Hair");
    Tap(Option("hairstyle", 2)->self);
    Tap(Option("hairstyle", 4)->self);
    const Ref<ColorSelection> swatch = customizer->self.GetComponentsInChildren<ColorSelection>().back();
    Tap(swatch->self);
    EXPECT_EQ(Look().hairId, 4);
    EXPECT_EQ(Look().hairColorId, swatch->id);
    EXPECT_FALSE(App::save->saveUser);

    customizer->CloseCustomization();
    EXPECT_EQ(Look().numCustomizations, 1);
    EXPECT_TRUE(App::save->saveUser);
}

// Colour 4 gives way to the default of the newly chosen skin, while colour 5 survives a change of
// skin.
TEST_F(CustomizerTest, OnlyASkinBasedLipColourFollowsTheSkin) {
    Open(CustomizerSection::Base);
    Look().mouthColorId = 4;
    Tap(Option("skin", 0)->self);
    EXPECT_EQ(Look().mouthColorId, AvatarAssets::Get().GetEpidermisColor(0)->defaultMouthColorId);
    Look().mouthColorId = 5;
    Tap(Option("skin", 1)->self);
    EXPECT_EQ(Look().epidermisColorId, 1);
    EXPECT_EQ(Look().mouthColorId, 5);
}

TEST_F(CustomizerTest, EachGroupSetsItsFieldWithOneSound) {
    const std::tuple<const char*, const char*, int AvatarSaveData::*> groups[] = {
        {"Eyes", "eyebrows", &AvatarSaveData::eyebrowsId},
        {"Mouth", "mouth", &AvatarSaveData::mouthId},
        {"Eyes", "eyes", &AvatarSaveData::eyesId},
        {"Marks", "face-details", &AvatarSaveData::faceDetailId},
    };
    Open(CustomizerSection::Base);
    for (const auto& [tab, group, field] : groups) {
        Press(tab);
        // The list is new for each group and the subscription follows the tab press, so only
        // sounds from choosing the option are counted.
        std::vector<SfxType> sounds;
        const auto listening =
            AudioEvents::OnPlayPlatformSfx.Subscribe([&](SfxType type, float) { sounds.push_back(type); });
        Tap(Option(group, 2)->self);
        EXPECT_EQ(Look().*field, 2) << group;
        EXPECT_THAT(sounds, ElementsAre(SfxType::Next)) << group;
    }
}

TEST_F(CustomizerTest, RandomizingMarksTheNewOptions) {
    Open(CustomizerSection::Base);
    Press("Hair");
    const auto page = Scenes::FindComponent<CustomizerAestheticPage>();
    // One random pick could happen to equal the option already marked, so a single pass would
    // prove little.
    for (int i = 0; i < 12; ++i) {
        page->RandomizeAvatarAesthetic();
        EXPECT_EQ(Marked("hairstyle"), Look().hairId);
        EXPECT_EQ(Marked("facial-hair"), Look().facialHairId);
    }
    EXPECT_THAT([&] { page->SetCategory("hats", true); },
                ThrowsMessage<std::exception>(StrEq("No customize section for tag: hats")));
}

TEST_F(CustomizerTest, OffersOwnedGearWithTheRarestFirst) {
    App::save->inventory->headgear = {0, 4, 6, 8};
    App::save->inventory->weapons = {0, 7};
    Open(CustomizerSection::Gear);
    const std::vector<int> offered = OfferedGear();
    ASSERT_THAT(offered, UnorderedElementsAre(999, 0, 4, 6, 8));
    EXPECT_EQ(offered.front(), 999);
    // Crossing the two operands sorts rarity downwards but names upwards. With rarities 3 and 1
    // the pairs start with 1 and 3, so the rarer item goes first, and equal rarities fall back to
    // the name. The leading 999 is outside this order.
    EXPECT_TRUE(std::is_sorted(offered.begin() + 1, offered.end(), [](int a, int b) {
        const auto& first = *AvatarAssets::Get().GetHeadgear(a);
        const auto& second = *AvatarAssets::Get().GetHeadgear(b);
        return std::pair(second.rarity, first.ItemName()) < std::pair(first.rarity, second.ItemName());
    }));

    Press("Weapon");
    EXPECT_THAT(OfferedGear(), ElementsAre(7, 0));
    Press("Incisword");
    Tap("Done");
    EXPECT_EQ(Look().weaponId, 7);
    EXPECT_EQ(Look().numCustomizations, 1);
}

TEST_F(CustomizerTest, APageOpenedAsAnotherClosesStaysOpen) {
    int openPages = 0;
    const auto opened = PlatformEvents::OnFullScreenPageOpened.Subscribe([&] { ++openPages; });
    const auto closed = PlatformEvents::OnFullScreenPageClosed.Subscribe([&] { --openPages; });
    // Opens the gear section from inside the completion event of the base section. One close and
    // two openings must leave the count at 1, and the closing page must not take the new one with
    // it.
    const auto following = PlatformEvents::OnAvatarCustomizationComplete.Subscribe(
        [&] { customizer->StartCustomization(CustomizerSection::Gear); });
    Open(CustomizerSection::Base);
    Press("Done");
    EXPECT_THAT(OfferedGear(), ElementsAre(999));
    EXPECT_EQ(openPages, 1);
}

TEST_F(CustomizerTest, AGridTakesAsManyColumnsAsFit) {
    // The widths 859 and 860 sit on either side of the step from two columns to three. At 3000 the
    // count is still only 4, so it doesn't grow in proportion to the width.
    for (const auto& [width, columns] : {std::pair(100.f, 1), {859, 2}, {860, 3}, {1139, 3}, {3000, 4}}) {
        const SceneObject area = App::OverlayParent().AddChild();
        // The width has to be set before the grid is created in the area, since the columns are
        // worked out from it.
        area.SetWidth(width);
        const auto grid = Instantiate<DynamicGrid>(area);
        grid->Initialize();
        RunFrames(2);
        EXPECT_EQ(grid->grid.Number("columns"), columns) << width;
        EXPECT_EQ(grid->grid.Number("cellHeight"), 390);
    }
}

}  // namespace
}  // namespace Tessal
