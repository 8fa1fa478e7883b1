/*
 * Checks which collectables the camp puts on show and how that choice is changed and saved. The
 * camp state holds a list of shown ids for a collection, while the inventory says what the player
 * owns; the tests change one and read the other. The menu writes the player's choice into the camp
 * state, and a spot in the yard reads it back when the refresh event fires. `TakeGameSave` reports
 * whether a save was asked for and clears the request, so its place between steps matters.
 */
#include <algorithm>

#include "engine/assets/Rig.h"
#include "engine/world/Skeleton.h"
#include "game/camp/collections/CollectableSkeleton.h"
#include "game/camp/collections/CollectionMenu.h"
#include "game/camp/collections/CollectionSpot.h"
#include "game/camp/home/CampState.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/CampEvents.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/loot/CollectionData.h"
#include "game/state/loot/Inventory.h"
#include "game/state/loot/LootData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CollectionsTest : public StoryTest {
protected:
    static CampState& Camp() { return *Story().campState; }
    // Hands out the address of the shared definition, so that tests can compare by identity, as
    // with `entries[0]->data`.
    static const CollectableLootData* Collectable(const char* name) {
        return &Definitions::Get<CollectableLootData>(name);
    }

    Ref<CollectionMenu> OpenMenu(const char* collection) {
        const Ref<CollectionMenu> menu = Instantiate<CollectionMenu>(App::OverlayParent());
        menu->Initialize(&Definitions::Get<CollectionData>(collection));
        // Simulated time for the menu to open before a test reads its entries or taps one.
        RunSeconds(0.5);
        return menu;
    }
};

TEST_F(CollectionsTest, ANewGameShowsEachStartingCollectableOnceAndOwnsIt) {
    // Collections 0 to 2 begin with one starter each and collection 3 begins empty, which the
    // tests below build on.
    EXPECT_THAT(Camp().GetCollection(0), ElementsAre(Collectable("tent")->id));
    EXPECT_THAT(Camp().GetCollection(1), ElementsAre(Collectable("campfire")->id));
    EXPECT_THAT(Camp().GetCollection(2), ElementsAre(Collectable("goat")->id));
    EXPECT_THAT(Camp().GetCollection(3), IsEmpty());
    EXPECT_TRUE(Story().inventory->HasCollectable(Collectable("goat")->id));

    // A second start adds nothing, since the first starting collectable is owned.
    Camp().Initialize();
    EXPECT_THAT(Camp().GetCollection(0), ElementsAre(Collectable("tent")->id));
    // Counts by definition address through the projection, so a second tent instance would give 2
    // here even though the shown list still had one id.
    EXPECT_EQ(std::ranges::count(Story().inventory->collectables, Collectable("tent"), &LootInstance::lootData), 1);
}

TEST_F(CollectionsTest, AStoredCampGainsTheCollectionsThatTheGameGainedSince) {
    // Cuts the stored lists down to two, as in a save made when the game had fewer collections.
    // The save request is then cleared, so the one expected below must come from `Initialize`.
    Camp().activeCollectables.resize(2);
    TakeGameSave();
    Camp().Initialize();
    EXPECT_EQ(Camp().activeCollectables.size(), App::assets->CurGame()->collections.size());
    EXPECT_THAT(Camp().GetCollection(3), IsEmpty());
    EXPECT_TRUE(TakeGameSave());

    // The sizes already agree now, so syncing again must not ask for another save.
    Camp().SyncCollectionSize();
    EXPECT_FALSE(TakeGameSave());
}

TEST_F(CollectionsTest, ANewFindIsShownOnlyWhileItsCollectionHasRoom) {
    // The duck goes into the empty collection 3 and is shown at once. The lamb belongs to
    // collection 2, where the goat already stands, so it is added to the inventory without being
    // shown.
    Story().inventory->AddCollectable({Collectable("duck"), 1});
    Story().inventory->AddCollectable({Collectable("lamb"), 1});
    EXPECT_THAT(Camp().GetCollection(3), ElementsAre(Collectable("duck")->id));
    EXPECT_THAT(Camp().GetCollection(2), ElementsAre(Collectable("goat")->id));

    // Adding an id that is already shown must not list it twice.
    Camp().AddActiveCollectable(2, Collectable("goat")->id);
    EXPECT_THAT(Camp().GetCollection(2), ElementsAre(Collectable("goat")->id));
}

TEST_F(CollectionsTest, TheMenuListsEveryCollectableAndChoosingOneShowsOnlyIt) {
    Story().inventory->AddCollectable({Collectable("lamb"), 1});
    // Puts two animals on show by hand, so that the tap below has to remove the goat as well as
    // keep the lamb.
    Camp().SetActiveCollectables(2, {Collectable("goat")->id, Collectable("lamb")->id});
    const Ref<CollectionMenu> menu = OpenMenu("paddock-animals");
    const auto entries = menu->self.GetComponentsInChildren<Tessal::Collectable>();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->data, Collectable("goat"));
    EXPECT_TRUE(entries[0]->IsActive());

    Tap("Woolly Lamb");
    EXPECT_THAT(Camp().GetCollection(2), ElementsAre(Collectable("lamb")->id));
    EXPECT_FALSE(entries[0]->IsActive());
    EXPECT_TRUE(entries[1]->IsActive());
    EXPECT_TRUE(TakeGameSave());
}

TEST_F(CollectionsTest, ACollectableThatIsNotOwnedCannotBeChosen) {
    // Nothing from this collection is owned yet, so the frog is listed by name but its button
    // takes no taps.
    const Ref<CollectionMenu> menu = OpenMenu("pond-friends");
    const auto frog = menu->self.GetComponentsInChildren<Tessal::Collectable>().at(0);
    EXPECT_TRUE(Shows("Lily Frog"));
    Tap("Lily Frog");
    EXPECT_THAT(Camp().GetCollection(3), IsEmpty());
    EXPECT_FALSE(frog->self.As<Button>().IsInteractable());
}

TEST_F(CollectionsTest, ASpotShowsTheFirstActiveCollectableAndHidesWithoutOne) {
    Instantiate("CampYard", App::OverlayParent());
    RunFrames(2);
    // The index is the spot's place in the scene tree, not its collection: the third spot shows
    // collection 3.
    const Ref<CollectionSpot> pond = Scenes::Root().Parent().GetComponentsInChildren<CollectionSpot>().at(2);
    EXPECT_TRUE(pond->IsHidden());
    // A hidden spot must ignore a request to open its menu.
    pond->OpenCollections();
    RunFrames(2);
    EXPECT_FALSE(Shows("Pond Friends"));

    Story().inventory->AddCollectable({Collectable("frog"), 1});
    // No frame runs between the event and the checks, so the spot has to update itself inside the
    // event.
    CampEvents::FireRefreshCollectables();
    EXPECT_FALSE(pond->IsHidden());
    const auto figure = pond->self.GetComponentInChildren<CollectableSkeleton>();
    EXPECT_EQ(*figure->data, Collectable("frog"));
    EXPECT_EQ(figure->self.As<Skeleton>().GetRig().Name(), "animals/frog");
    // Only some animation has to be playing by then; which one is left open.
    RunSeconds(8);
    EXPECT_NE(figure->self.As<Skeleton>().CurrentAnimation(), "");

    pond->OpenCollections();
    RunUntilShown("Pond Friends");

    // A collectable that the game no longer has is passed over.
    Camp().SetActiveCollectables(3, {999});
    CampEvents::FireRefreshCollectables();
    EXPECT_TRUE(pond->IsHidden());
    // The unknown id hides the spot but stays in the camp state; showing the spot must not rewrite
    // the list.
    EXPECT_THAT(Camp().GetCollection(3), ElementsAre(999));
}

}  // namespace
}  // namespace Tessal
