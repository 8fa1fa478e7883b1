#pragma once

#include "engine/View.h"
#include "engine/widgets/ScrollView.h"
#include "game/platform/starpass/StarPassSaveData.h"

namespace Tessal {

class StarPassReward;

/// A level, between its two rewards.
class StarPassTier : public Component {
public:
    void Initialize(const StarPassTierData& tier);
    void Reinitialize();

private:
    Text numStars{this, "numStars"};
    Link<StarPassReward> premiumReward{this, "premiumReward"};
    Link<StarPassReward> freeReward{this, "freeReward"};

    StarPassTierData data;
};

/// Every tier of the season pass, the last at the top. It sets itself up.
class StarPassMenu : public Component {
public:
    void RefreshTierData();

private:
    void OnCreate() override;
    void OnStart() override;
    void PopulateTiers();
    void Close();

    CanvasGroup cg{this, "cg"};
    Button closeButton{this, "cg.backButton"};
    Text levelText{this, "levelText"};
    ScrollView scrollView{this, "scrollView"};
    SceneObject tierList{this, "tierList"};

    std::vector<Ref<StarPassTier>> tiers;
};

/// Opens the menu. Its Script goes in a TapArea.
class StarPassWidget : public Component {
public:
    static void OpenStarPassMenu();

private:
    void OnCreate() override;
};

}  // namespace Tessal
