#pragma once

#include <vector>

#include "engine/View.h"

namespace Tessal {

class BaseCardView;
class BattleCardController;

/// One card of the hand, to be picked for discarding.
class CardSelectView : public Component {
public:
    void Initialize(Ref<BattleCardController> card);
    void ToggleSelect();
    void Select();
    void Deselect();
    void SetInteractable(bool interactable) { button.SetInteractable(interactable); }

    bool selected = false;
    Ref<BattleCardController> cardController;

private:
    void OnCreate() override;

    Link<BaseCardView> baseCardView{this, "baseCardView"};
    Image background{this, "background"};
    Button button{this, "button"};
};

/// Shown in place of the hand after a card that makes the player discard: every card of the hand, of which exactly the
/// number asked must be picked.
class DiscardCardsView : public Component {
public:
    /// The number is capped at the hand's size. `delay` is how long the view takes to appear.
    void Initialize(const std::vector<Ref<BattleCardController>>& cardControllers, int numToDiscard, float delay);
    /// Sends the picks, once.
    void DiscardCards();
    void FadeIn(float duration);
    void FadeOut(float duration);

    /// Made one a frame, as the view appears, so that opening it never stalls a frame.
    std::vector<Ref<CardSelectView>> cards;
    int numCardsToDiscard = 0;
    bool complete = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine MakeCards(std::vector<Ref<BattleCardController>> hand);

    Text title{this, "title"};
    CanvasGroup cg{this, "cg"};
    SceneObject cardParent{this, "cardParent"};
    Button continueButton{this, "continueButton"};
    Setting<std::string> cardSelectTemplate{this, "cardSelectTemplate", "CardSelectView"};
    /// Design units that it rises as it appears, and sinks as it goes.
    Setting<float> moveMagnitude{this, "moveMagnitude", 50.f};
};

}  // namespace Tessal
