#pragma once

#include "game/adventure/banner/BannerContent.h"

namespace Tessal {

/// Adds the omen to the current run.
class GotOmenContent : public BannerContent {
public:
    void Initialize(const OmenData* omenData);

private:
    Image omenSprite{this, "omenSprite"};
    Text omenTitle{this, "omenTitle"};
    Text omenDescription{this, "omenDescription"};
};

/// Marks the route as found.
class FoundPathContent : public BannerContent {
public:
    void Initialize(const RouteData* foundRoute);

private:
    const Sprite& PictureOf(const RouteData& route) const;

    Image routeImage{this, "routeImage"};
    Text routeTitle{this, "routeTitle"};
    Setting<Sprite> wanderingWoodsSprite{this, "wanderingWoodsSprite"};
    Setting<Sprite> undergrowthSprite{this, "undergrowthSprite"};
    Setting<Sprite> dreamlightSprite{this, "dreamlightSprite"};
};

/// Marks the hub as found, and makes it the current one.
class FoundHubContent : public BannerContent {
public:
    void Initialize(const HubData* foundHub);

private:
    Text routeTitle{this, "routeTitle"};
};

}  // namespace Tessal
