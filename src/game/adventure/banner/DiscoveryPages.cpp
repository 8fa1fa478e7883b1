/*
 * Fills the pages for a found omen, route or hub, and records the find. Each Initialize first has
 * the base hide the page, then sets its pictures and texts, and last updates the current card
 * adventure. Routes and hubs are also logged to analytics. All this happens when the page is
 * queued, not when it is shown.
 */
#include "game/adventure/banner/DiscoveryPages.h"

#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/OmenData.h"
#include "game/adventure/world/RouteData.h"
#include "game/core/App.h"
#include "game/core/services/Analytics.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/adventure/Milestones.h"

namespace Tessal {

TESSAL_COMPONENT(GotOmenContent);
TESSAL_COMPONENT(FoundPathContent);
TESSAL_COMPONENT(FoundHubContent);

void GotOmenContent::Initialize(const OmenData* omenData) {
    // Qualified, because this class's own Initialize hides the base's.
    BannerContent::Initialize();
    omenSprite.SetSprite(omenData->sprite);
    omenTitle.SetText(omenData->title);
    omenDescription.SetText(omenData->description);
    // Read by the screen when the page's turn comes, to choose the ribbon.
    bannerType = omenData->goodOmen ? BannerType::Victory : BannerType::Defeat;
    self.Set("good", omenData->goodOmen);
    // Outside a run the page still shows, but no omen is added.
    if (const auto run = App::CurCardAdventure()->curAdventure) run->AddOmen(omenData->id);
}

void FoundPathContent::Initialize(const RouteData* foundRoute) {
    BannerContent::Initialize();
    routeImage.SetSprite(PictureOf(*foundRoute));
    routeTitle.SetText(foundRoute->GetName());
    App::CurCardAdventure()->milestones->SetRouteFound(foundRoute->id);
    Analytics::LogEventDetailed("routeDiscovered", {{"thingId", foundRoute->id}});
}

const Sprite& FoundPathContent::PictureOf(const RouteData& route) const {
    switch (route.routeType) {
        case RouteData::RouteType::Dreamlight: return dreamlightSprite;
        case RouteData::RouteType::Undergrowth: return undergrowthSprite;
        // Any other route type gets the Wandering Woods picture.
        default: return wanderingWoodsSprite;
    }
}

void FoundHubContent::Initialize(const HubData* foundHub) {
    BannerContent::Initialize();
    routeTitle.SetText(foundHub->GetName());
    App::CurCardAdventure()->milestones->SetHubFound(foundHub->id);
    App::CurCardAdventure()->SetCurrentHub(foundHub->id);
    Analytics::LogEventDetailed("hubDiscovered", {{"thingId", foundHub->id}});
}

}  // namespace Tessal
