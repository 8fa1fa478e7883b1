#pragma once

#include <memory>
#include <vector>

#include "engine/View.h"
#include "engine/widgets/ScrollView.h"

namespace Tessal {

class BaseCardView;
class CardState;
class PlayerCardData;
class QuickDrawContainer;
class RadioButton;

/// The copies of one card, while the deck is being edited.
struct CardSummaryData {
    /// The library's first copy.
    std::shared_ptr<CardState> cardState;
    const PlayerCardData* cardData = nullptr;
    int quantityInDeck = 0;
    int quantityInLibrary = 0;
};

/// A card in the deck builder, with the buttons that add and remove its copies.
class DeckCardView : public Component {
public:
    void Initialize(CardSummaryData summary);
    void DelayShow(float delay);

    CardSummaryData cardSummaryData;

private:
    void OnCreate() override;
    void ChangeQuantity(int change);
    void UpdateQuantity();

    CanvasGroup cg{this, "cg"};
    Link<BaseCardView> card{this, "card"};
    Button cardButton{this, "cardButton"};
    Text quantityText{this, "quantityText"};
    Button addButton{this, "addButton"};
    Button removeButton{this, "removeButton"};
    SceneObject buildControls{this, "buildControls"};
};

/// Edits a working copy of the deck, which is dropped unless it is saved.
class BuildDeckMenu : public Component {
public:
    void Initialize();

private:
    void OnCreate() override;
    void OnRadioButtonSelect(const Ref<RadioButton>& button, bool silent);
    void OnDeckCardEdit();
    void InitializeQuickDraw();
    void ScrollToEnd(float delay);
    void Save();
    void Close();
    int CardsInDeckCount() const;

    CanvasGroup cg{this, "cg"};
    ScrollView scrollRect{this, "scrollRect"};
    SceneObject cardsContainer{this, "scrollRect.grid"};
    Text cardsInDeckText{this, "cardsInDeckText"};
    Button saveButton{this, "saveButton"};
    Button closeButton{this, "cg.backButton"};
    SceneObject fullScreenParent{this, "fullScreenParent"};
    Link<RadioButton> allCardsButton{this, "allCardsButton"};
    Link<QuickDrawContainer> quickDraw{this, "quickDraw"};

    std::vector<Ref<DeckCardView>> cardViews;
};

}  // namespace Tessal
