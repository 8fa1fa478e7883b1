#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "game/core/Forward.h"

namespace Tessal {

/// Battles, encounters, the gathering game, exercise buttons and the game clock.
class AdventureEvents {
public:
    // ---- Runners and the course of a battle

    /// It has been placed in the battle.
    static inline Event<Ref<Runner>> OnNewEnemy;
    static void FireNewEnemy(const Ref<Runner>& runner) { OnNewEnemy.Raise(runner); }

    static inline Event<Ref<Runner>> OnPlayerDefeated;
    static void FirePlayerDefeated(const Ref<Runner>& runner) { OnPlayerDefeated.Raise(runner); }

    /// Its death animation has started.
    static inline Event<Ref<EnemyRunner>> OnEnemyDefeated;
    static void FireEnemyDefeated(const Ref<EnemyRunner>& runner) { OnEnemyDefeated.Raise(runner); }

    /// The enemy has arrived, and the fight starts.
    static inline Event<> OnBattleEnter;
    static void FireBattleEnter() { OnBattleEnter.Raise(); }

    /// Half a second after the battle was shown.
    static inline Event<> OnBattleVisible;
    static void FireBattleVisible() { OnBattleVisible.Raise(); }

    /// `returnToCamp` is true after a win.
    static inline Event<bool> OnBattleComplete;
    static void FireBattleComplete(bool returnToCamp) { OnBattleComplete.Raise(returnToCamp); }

    static inline Event<> OnPlayerTurnComplete;
    static void FirePlayerTurnComplete() { OnPlayerTurnComplete.Raise(); }

    static inline Event<> OnEnemyTurnComplete;
    static void FireEnemyTurnComplete() { OnEnemyTurnComplete.Raise(); }

    static inline Event<> OnEnemyAbilityComplete;
    static void FireEnemyAbilityComplete() { OnEnemyAbilityComplete.Raise(); }

    static inline Event<> OnRefreshIntent;
    static void FireRefreshIntent() { OnRefreshIntent.Raise(); }

    static inline Event<Ref<StatusEffectManager>> OnStatusEffectChange;
    static void FireStatusEffectChange(const Ref<StatusEffectManager>& statusEffectManager) {
        OnStatusEffectChange.Raise(statusEffectManager);
    }

    /// The beaten enemy's loot has been drawn and shown.
    static inline Event<std::vector<LootInstance>> OnGotLoot;
    static void FireGotLoot(const std::vector<LootInstance>& loot) { OnGotLoot.Raise(loot); }

    // ---- Cards

    /// Lifted from the hand to be looked at.
    static inline Event<Ref<BattleCardController>> OnCardSelect;
    static void FireCardSelect(const Ref<BattleCardController>& cardController) { OnCardSelect.Raise(cardController); }

    static inline Event<Ref<BattleCardController>> OnCardDeselect;
    static void FireCardDeselect(const Ref<BattleCardController>& cardController) {
        OnCardDeselect.Raise(cardController);
    }

    /// Confirmed: it is paid for, and its question follows.
    static inline Event<Ref<BattleCardController>> OnCardChosen;
    static void FireCardChosen(const Ref<BattleCardController>& cardController) { OnCardChosen.Raise(cardController); }

    static inline Event<Ref<BattleCardController>> OnCardUse;
    static void FireCardUse(const Ref<BattleCardController>& cardController) { OnCardUse.Raise(cardController); }

    static inline Event<> OnCardUseComplete;
    static void FireCardUseComplete() { OnCardUseComplete.Raise(); }

    /// It goes to the discard pile, which used-up cards and the weapon's never do.
    static inline Event<Ref<BattleCardController>> OnCardDiscard;
    static void FireCardDiscard(const Ref<BattleCardController>& cardController) {
        OnCardDiscard.Raise(cardController);
    }

    /// The player's picks in the discard view.
    static inline Event<std::vector<Ref<BattleCardController>>> OnCardsDiscard;
    static void FireCardsDiscard(const std::vector<Ref<BattleCardController>>& cards) { OnCardsDiscard.Raise(cards); }

    static inline Event<int> OnQueueDiscardCards;
    static void FireQueueDiscardCards(int numCards) { OnQueueDiscardCards.Raise(numCards); }

    static inline Event<int> OnQueueDrawCards;
    static void FireQueueDrawCards(int numCards) { OnQueueDrawCards.Raise(numCards); }

    static inline Event<int, float> OnIncrementEnergy;
    static void FireEnergyIncrement(int increment, float delay) { OnIncrementEnergy.Raise(increment, delay); }

    static inline Event<int, float> OnAdrenalineChange;
    static void FireAdrenalineChange(int change, float delay) { OnAdrenalineChange.Raise(change, delay); }

    /// `change` is the new total.
    static inline Event<int> OnNewAdrenaline;
    static void FireNewAdrenaline(int change) { OnNewAdrenaline.Raise(change); }

    /// The controls for choosing a card were shown or hidden.
    static inline Event<bool> OnCombatSystemVisible;
    static void FireCombatSystemVisible(bool visible) { OnCombatSystemVisible.Raise(visible); }

    /// Dims or undims the battle.
    static inline Event<bool> OnToggleOverlay;
    static void FireToggleOverlay(bool on) { OnToggleOverlay.Raise(on); }

    // ---- Questions

    static inline Event<Ref<BattleCardController>> OnQuestionPhaseComplete;
    static void FireQuestionPhaseComplete(const Ref<BattleCardController>& cardUsed) {
        OnQuestionPhaseComplete.Raise(cardUsed);
    }

    static inline Event<Ref<AnswerButton>> OnAnswerButtonSelect;
    static void FireAnswerButtonSelect(const Ref<AnswerButton>& answerButton) {
        OnAnswerButtonSelect.Raise(answerButton);
    }

    static inline Event<Ref<WordBuilderButton>> OnWordBuilderButtonSelect;
    static void FireWordBuilderButtonSelect(const Ref<WordBuilderButton>& button) {
        OnWordBuilderButtonSelect.Raise(button);
    }

    static inline Event<bool> OnPlayQuestionAnswerSfx;
    static void FirePlayQuestionAnswerSfx(bool correct) { OnPlayQuestionAnswerSfx.Raise(correct); }

    /// The question that waited for it may be shown.
    static inline Event<> OnPackDescriptionClose;
    static void FirePackDescriptionClose() { OnPackDescriptionClose.Raise(); }

    static inline Event<> OnCloseNewWordList;
    static void FireCloseNewWordList() { OnCloseNewWordList.Raise(); }

    // ---- Tooltips

    static inline Event<Ref<StatusEffectIcon>> OnStatusEffectIconSelect;
    static void FireStatusEffectIconSelect(const Ref<StatusEffectIcon>& icon) { OnStatusEffectIconSelect.Raise(icon); }

    static inline Event<std::vector<std::shared_ptr<StatusEffectState>>, int> OnOpenStatusEffectTooltipWithStates;
    static void FireOpenStatusEffectTooltipWithStates(const std::vector<std::shared_ptr<StatusEffectState>>& states,
                                                      int startingIndex) {
        OnOpenStatusEffectTooltipWithStates.Raise(states, startingIndex);
    }

    static inline Event<std::vector<const CardEffectType*>> OnOpenStatusEffectTooltip;
    static void FireOpenStatusEffectTooltip(const std::vector<const CardEffectType*>& type) {
        OnOpenStatusEffectTooltip.Raise(type);
    }

    static inline Event<Sprite, std::string, std::string> OnOpenIntentTooltip;
    static void FireOpenIntentTooltip(const Sprite& icon, const std::string& title, const std::string& description) {
        OnOpenIntentTooltip.Raise(icon, title, description);
    }

    static inline Event<> OnOpenAdrenalineTooltip;
    static void FireOpenAdrenalineTooltip() { OnOpenAdrenalineTooltip.Raise(); }

    // ---- Encounters

    static inline Event<> OnEncounterStart;
    static void FireEncounterStart() { OnEncounterStart.Raise(); }

    /// Its reward banner has closed. A gathering always succeeds.
    static inline Event<bool> OnEncounterComplete;
    static void FireEncounterComplete(bool success) { OnEncounterComplete.Raise(success); }

    /// The route map has faded back in.
    static inline Event<> OnEncounterDestroyed;
    static void FireEncounterDestroyed() { OnEncounterDestroyed.Raise(); }

    static inline Event<> OnQuitEncounter;
    static void FireQuitEncounter() { OnQuitEncounter.Raise(); }

    /// The player left a landmark or a hub.
    static inline Event<> OnBackToMap;
    static void FireBackToMap() { OnBackToMap.Raise(); }

    static inline Event<> OnEventBoxClose;
    static void FireEventBoxClose() { OnEventBoxClose.Raise(); }

    static inline Event<> OnRestComplete;
    static void FireRestComplete() { OnRestComplete.Raise(); }

    static inline Event<> OnOfferingGiven;
    static void FireOfferingGiven() { OnOfferingGiven.Raise(); }

    static inline Event<bool> OnGatheringStrike;
    static void FireGatheringStrike(bool lastStrike) { OnGatheringStrike.Raise(lastStrike); }

    static inline Event<> OnActionCaretMovementStart;
    static void FireActionCaretMovementStart() { OnActionCaretMovementStart.Raise(); }

    static inline Event<> OnActionCaretFade;
    static void FireActionCaretFade() { OnActionCaretFade.Raise(); }

    // ---- The game clock

    /// Once a second.
    static inline Event<> OnClockChange;
    static void FireClockChange() { OnClockChange.Raise(); }
};

}  // namespace Tessal
