#pragma once

#include "engine/View.h"
#include "game/platform/shell/PlatformPage.h"

namespace Tessal {

class RankBadge;

/// The Social page until it has its own: this month's challenge as the player stands in it.
class ChallengeSummaryPage : public PlatformPage {
public:
    void Initialize(bool isGameActive) override;

private:
    Link<RankBadge> rankBadge{this, "rankBadge"};
    Text starsText{this, "starsText"};
    Text statusText{this, "statusText"};
};

/// The Store page until it has its own: what the player holds.
class StoreSummaryPage : public PlatformPage {
public:
    void Initialize(bool isGameActive) override;

private:
    Text ludosText{this, "ludosText"};
    Text gearText{this, "gearText"};
};

}  // namespace Tessal
