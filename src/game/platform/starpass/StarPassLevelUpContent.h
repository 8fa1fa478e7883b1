#pragma once

#include "game/adventure/banner/BannerContent.h"

namespace Tessal {

class StarPassReward;

/// The banner's page for a tier just reached. It shows both rewards as received while the server is still granting
/// them.
class StarPassLevelUpContent : public BannerContent {
public:
    void Initialize(const StarPassTierData& tierData);

private:
    void Show() override;

    Link<StarPassReward> premiumReward{this, "premiumReward"};
    Link<StarPassReward> freeReward{this, "freeReward"};
    /// What each reward is, since a picture and an amount alone do not say.
    Text premiumRewardName{this, "premiumRewardName"};
    Text freeRewardName{this, "freeRewardName"};
    Setting<Sound> sfxLevelUp{this, "sfxLevelUp"};
    Setting<Sound> sfxGotItem{this, "sfxGotItem"};
};

}  // namespace Tessal
