/*
 * Runs the question that stands between choosing a card and playing it. StartPhase holds the card
 * and asks the question manager for a question, ShowQuestion puts it on the card, and
 * OnQuestionAnswered decides whether the card is played. A played card goes through StartCardUse
 * and returns with OnCardUseComplete; a failed one goes straight to EndPhase. Both paths end
 * there, where the card is let go and discarded.
 */
#include "game/battle/turns/QuestionAnswerPhase.h"

#include "base/Random.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/battle/hand/BattleCardController.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/devtools/DebugTool.h"
#include "game/devtools/GameSettings.h"
#include "game/learning/questions/QuestionManager.h"

namespace Tessal {
namespace {

constexpr int OnTopOfCards = 100;
constexpr int BelowCards = 2;

bool LeavesDeckWhenPlayed(const BattleCardState& card) {
    return card.cardEffects->finiteCardEffect.has_value() || (card.playerCardData && card.playerCardData->IsWound());
}

}  // namespace

TESSAL_COMPONENT(QuestionAnswerPhase);

void QuestionAnswerPhase::OnCreate() {
    Subscribe(EduEvents::OnDisplayQuestion, &QuestionAnswerPhase::ShowQuestion);
    Subscribe(EduEvents::OnQuestionAnswered, &QuestionAnswerPhase::OnQuestionAnswered);
    Subscribe(AdventureEvents::OnCardUseComplete, [this] {
        // Without a held card the event does not concern this phase.
        if (curCardController) StartRoutine(EndPhase(0.3f));
    });
}

void QuestionAnswerPhase::Initialize(const QuestionList& allQuestionList) {
    questionManager->Initialize(allQuestionList);
}

void QuestionAnswerPhase::StartPhase(Ref<BattleCardController> cardController, bool bossEffects) {
    // Card and flags are set before the question is initialized, since ShowQuestion drops a
    // question that arrives without them.
    curCardController = std::move(cardController);
    bossEffectsActive = bossEffects;
    phaseActive = true;
    if (App::IsDebugBuild() && DebugTool::Instance.skipQuestions) {
        DelaySeconds(0.1f, [this] {
            if (questionManager->curQuestion) EduEvents::FireQuestionAnswered(questionManager->curQuestion, true, true);
        });
    }
    questionManager->InitializeQuestion();
}

void QuestionAnswerPhase::SetQuestionParentSortOrder(bool onTopOfCards) {
    questionParentObj.SetSiblingIndex(onTopOfCards ? OnTopOfCards : BelowCards);
}

void QuestionAnswerPhase::ShowQuestion(bool inTargetLanguage, const std::string& secondaryText,
                                       const std::string& context, bool enableTts) {
    if (!phaseActive || !curCardController) return;
    questionCorrect = false;
    curCardController->SetQuestion(questionManager->curQuestion, inTargetLanguage, secondaryText, context, enableTts);
    curCardController->SpinFlip(true);
    SetQuestionParentSortOrder(true);
}

void QuestionAnswerPhase::OnQuestionAnswered(const std::shared_ptr<QuestionData>& questionData, bool correct,
                                             bool saveAnswer) {
    // One answer a card: a second event for the same question must not play the card twice.
    if (!std::exchange(phaseActive, false)) return;
    SetQuestionParentSortOrder(false);

    const GameSettings& switches = *App::settings;
    bool played = correct || bossEffectsActive || switches.cardUseOnFailure;
    // Balance mode ignores the answer: a roll of 0.2 or more plays the card and a roll of 0.1
    // fails it, unless cardUseOnFailure is on.
    if (switches.balanceMode) played = switches.cardUseOnFailure || Random::Value() >= 0.2f;
    questionCorrect = played;

    if (played) {
        StartRoutine(StartCardUse(correct ? 0.25f : 0.75f));
    } else {
        StartRoutine(EndPhase(1));
    }
    // The manager gets the real answer, not the value of played, so a wrong answer against boss
    // effects is still reported as wrong.
    questionManager->OnQuestionAnswered(questionData, correct, saveAnswer);
}

Routine QuestionAnswerPhase::StartCardUse(float delay) {
    co_await Seconds(delay);
    if (!curCardController) co_return;
    curCardController->HideCardForCardUse();
    AdventureEvents::FireToggleOverlay(false);
    AdventureEvents::FireCardUse(curCardController);
}

Routine QuestionAnswerPhase::EndPhase(float delay) {
    co_await Seconds(delay);
    // Taking the card out leaves null behind, so a second run, or a StartCardUse still waiting,
    // finds nothing to do.
    const Ref<BattleCardController> card = std::exchange(curCardController, {});
    if (!card) co_return;
    AdventureEvents::FireToggleOverlay(false);
    // A finite or wound card leaves the deck if it was played; after a failed question the flag is
    // false.
    card->DiscardCard(LeavesDeckWhenPlayed(*card->cardState) && questionCorrect);
    AdventureEvents::FireQuestionPhaseComplete(card);
}

}  // namespace Tessal
