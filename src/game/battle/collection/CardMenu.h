#pragma once

#include <vector>

#include "engine/View.h"

namespace Tessal {

class BoosterPackData;
class CardData;

/// The camp's card table: the packs on offer, and the way to the deck builder.
class CardMenu : public Component {
public:
    void Initialize();

private:
    void OnCreate() override;
    void ShowBoosterPacks();
    void ShowBuildDeckMenu();
    void ShowViewBoosterPackMenu(const BoosterPackData* packData);
    void OnBoosterPackOpen(const BoosterPackData* packData, const std::vector<const CardData*>& chosenCards);
    void UpdateGoldText();

    SceneObject contentViewParent{this, "contentViewParent"};
    SceneObject overlayParent{this, "overlayParent"};
    Text goldText{this, "goldChip.label"};
    Button deckButton{this, "deckButton"};

    SceneObject curView;
};

}  // namespace Tessal
