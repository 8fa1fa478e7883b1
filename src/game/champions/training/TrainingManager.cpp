/*
 * Runs a training session as a loop. PrepareNewQuestion asks the question manager for a question,
 * DisplayQuestion shows its card, and OnQuestionAnswered records the answer, starts the attack and
 * schedules either the next question or the intermission. The day's count in the saved record
 * decides when a round is over, while the count kept here only tells the server that the round is
 * one hit from its end. StartTraining opens the session, and EndTraining shows the winnings and
 * destroys the component.
 */
#include "game/champions/training/TrainingManager.h"

#include <algorithm>
#include <cmath>

#include "base/Enum.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/device/Device.h"
#include "engine/time/Time.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/battle/cards/AnimationData.h"
#include "game/champions/record/ChampionsSaveData.h"
#include "game/champions/record/TrainingSaveData.h"
#include "game/champions/views/DummyController.h"
#include "game/champions/views/TrainingAvatar.h"
#include "game/champions/views/TrainingQuestionCard.h"
#include "game/champions/views/TrainingStreakBar.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/ChampionsEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/services/Analytics.h"
#include "game/core/services/RemoteConfig.h"
#include "game/devtools/DebugTool.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/progress/EducationState.h"
#include "game/learning/questions/QuestionData.h"
#include "game/learning/questions/QuestionManager.h"
#include "game/learning/speech/TextToSpeechManager.h"
#include "game/platform/avatar/ClassData.h"
#include "game/state/loot/LootData.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

constexpr int RoundLength = 15;
constexpr int FastRoundLength = 3;
constexpr float AnswerAreaFade = 0.35f;
constexpr float FirstQuestionDelay = 0.75f;

TrainingSaveData& TrainingRecord() {
    return *App::save->champions->trainingData;
}

}  // namespace

TESSAL_COMPONENT(TrainingManager);

// Serves both seconds and question counts. From 15 up, the groups are five wide: 17 gives a low
// end of 15 and the label "15-19".
std::string TrainingManager::LoggingLabel(float value) {
    if (value == 0) return "0";
    if (value <= 3) return "1-3";
    if (value <= 6) return "4-6";
    if (value <= 10) return "7-10";
    if (value <= 14) return "11-14";
    const int low = 5 * static_cast<int>(std::floor(value / 5));
    return fmt::format("{}-{}", low, low + 4);
}

void TrainingManager::OnCreate() {
    // The whole screen, whatever the parent: the home page ends above the shell's menu bar, which this hides too.
    self.SetSize(Screen::Size());
    self.SetScreenPosition(Screen::Size() / 2);
    endSessionButton.OnTap(this, &TrainingManager::EndTraining);
    nextRoundButton.OnTap(this, &TrainingManager::OnSelectStartNextRound);
    if (spoofButton) {
        spoofButton.OnTap(this, &TrainingManager::SpoofCorrectAnswer);
        spoofButton.SetActive(App::IsDebugBuild());
    }
}

void TrainingManager::OnEnable() {
    Subscribe(EduEvents::OnDisplayQuestion, &TrainingManager::DisplayQuestion);
    Subscribe(EduEvents::OnQuestionAnswered, &TrainingManager::OnQuestionAnswered);
}

int TrainingManager::CorrectAnswersPerRound() const {
    return App::IsDebugBuild() && DebugTool::Instance.fastTraining ? FastRoundLength : RoundLength;
}

int TrainingManager::CorrectAnswersSinceAd() const {
    return TrainingRecord().correctAnswersSinceAd;
}

// With 15 answers to a round this holds at 15, 30, 45 and so on. Zero is ruled out, as it would
// also divide evenly.
bool TrainingManager::RoundOver() const {
    const int count = CorrectAnswersSinceAd();
    return count >= 1 && count % CorrectAnswersPerRound() == 0;
}

void TrainingManager::StartTraining(Ref<TrainingAvatar> avatar) {
    trainingAvatar = std::move(avatar);
    // Set before anything can fail, because EndTraining does nothing unless a session is in
    // progress.
    trainingInProgress = true;
    dummy->self.SetActive(true);
    if (trainingAvatar) trainingAvatar->SetTrainingPose();

    // The session cannot be ended until the first question is due.
    endSessionButton.SetInteractable(false);
    DelaySeconds(FirstQuestionDelay, [this] { endSessionButton.SetInteractable(true); });
    questionInputCg.SetAlpha(0);
    nextRoundCg.SetScale(0);
    nextRoundCg.SetInteractable(false);

    // Raised before the questions are fetched, so that the closing event in EndTraining has its
    // counterpart even when there are none.
    PlatformEvents::FireFullScreenPageOpened();
    if (!InitializeTrainingRound()) {
        EndTraining();
        return;
    }
    // The day's count outlives a session, so it may already stand at the end of a round, such as
    // 15. Passing true for a new session makes it begin with a question all the same.
    StartRoundOrShowIntermission(true, false, FirstQuestionDelay);
    streakBar->Initialize();
    questionParent.SetScale({1, 0});
    questionParent.ScaleYTo(1, 0.5f).SetDelay(0.05f).SetEase(Ease::OutBack);

    AudioEvents::FirePlaySfx(sfxStartTraining, 0);
    AudioEvents::FirePlayNewBgm(bgm, 0);
}

bool TrainingManager::InitializeTrainingRound() {
    const CurriculumManager& curriculum = *App::curriculumManager;
    // As a battle does: a focus that is stale, or names nothing of this course, moves on to the next unit.
    if (!curriculum.QuestionsExistInCategories(CurEducationState().curCategoryIds)) curriculum.SetNextUnitFocus(-1);
    // The state is read again here, because the focus may have moved in the line above.
    const QuestionList questions =
        curriculum.GetQuestionList(CurEducationState().curCategoryIds, CurEducation().MaxCardsPlusReserve());
    correctAnswersThisRound = 0;
    if (questions.empty()) {
        Log::Warning("Training has no questions to ask, so the session ends");
        return false;
    }
    questionManager->Initialize(questions);
    return true;
}

void TrainingManager::StartRoundOrShowIntermission(bool newSession, bool wasCorrect, float delay) {
    // Only a right answer can end a round: a wrong one leaves the day's count where a round may have just begun.
    if (!newSession && wasCorrect && RoundOver()) {
        DelaySeconds(delay, [this] { OpenIntermission(); });
    } else {
        StartRoutine(PrepareNewQuestion(delay));
    }
}

Routine TrainingManager::PrepareNewQuestion(float delay) {
    co_await Seconds(delay);
    // The session may have ended during the delay, and then no question may be brought up.
    if (!trainingInProgress) co_return;
    questionManager->InitializeQuestion();
    // The clock starts once the question is set up, so the delay before it does not count as
    // answering time.
    questionStartTime = Time::Now();
}

void TrainingManager::DisplayQuestion(bool inTargetLanguage, const std::string& secondaryText,
                                      const std::string& context, bool enableTts) {
    questionCard = Instantiate<TrainingQuestionCard>(*questionCardTemplate, questionCardParent);
    questionCard->Initialize(questionManager->curQuestion, inTargetLanguage, secondaryText, context, enableTts);
    questionInputCg.FadeTo(1, AnswerAreaFade);
}

void TrainingManager::OnQuestionAnswered(const std::shared_ptr<QuestionData>& questionData, bool wasCorrect,
                                         bool saveAnswer) {
    const auto timeToAnswer = static_cast<float>(Time::Now() - questionStartTime);
    TrackTimeToAnswer(wasCorrect, timeToAnswer);
    ++totalQuestionsAnswered;

    if (wasCorrect) {
        ++correctAnswersThisRound;
        // The loot is the one fetched after the previous answer. It is copied here, before
        // ProcessLoot below resets it to "none:0".
        StartRoutine(TriggerAttack(0.25f, TrainingRecord().nextLoot));
    }
    questionManager->OnQuestionAnswered(questionData, wasCorrect, saveAnswer);
    // Must precede the loot request and the choice of what comes next, as both read the multiplier
    // or the day's count that this updates.
    App::save->champions->RecordTrainingAnswer(wasCorrect);
    // With 15 to a round, the flag is true once 14 right answers have been given, so the loot
    // being fetched is for the final hit.
    TrainingRecord().ProcessLoot(CorrectAnswersPerRound() == correctAnswersThisRound + 1);

    // The card stays until the speech is over, but at least 1 second after a right answer and 1.75
    // after a wrong one, which leaves time to read it.
    const float minimum = wasCorrect ? 1.f : 1.75f;
    const float d = std::max(GetTtsCompletionTime(*questionData, timeToAnswer), minimum);
    questionInputCg.FadeTo(0, AnswerAreaFade).SetDelay(d).OnComplete(this, [] { EduEvents::FireQuestionComplete(); });
    if (questionCard) questionCard->Hide(d);
    // The card is already on its way out, so dropping the reference keeps EndTraining from hiding
    // it a second time.
    questionCard = {};
    DelaySeconds(0.25f, [wasCorrect] { ChampionsEvents::FireTrainingQuestionRecorded(wasCorrect); });
    // The fade is added so that the next question or the intermission waits until the answer area
    // is gone.
    StartRoundOrShowIntermission(false, wasCorrect, d + AnswerAreaFade);
}

void TrainingManager::SpoofCorrectAnswer() {
    if (!App::IsDebugBuild() || !questionManager->curQuestion) return;
    // Raises the same event as a real answer, so scoring, saving and loot take their usual path.
    EduEvents::FireQuestionAnswered(questionManager->curQuestion, true, true);
}

float TrainingManager::GetTtsCompletionTime(const QuestionData& questionData, float timeToAnswer) const {
    // The engine cannot tell whether the device itself is muted, so only the game's own switch counts.
    if (App::save->games && App::save->games->muteTextToSpeech) return 0;
    const float length = App::tts ? App::tts->GetClipLength(questionData.cardData->id) : 0;
    // Speech that starts with the answer needs its full length. Otherwise it began with the
    // question: a 2 second clip answered after 0.5 has 1.5 left. A late answer gives a negative
    // value, which the caller's minimum absorbs.
    return questionData.PlayTtsOnAnswer() ? length : length - timeToAnswer;
}

Routine TrainingManager::TriggerAttack(float delay, std::string lootString) {
    co_await Seconds(delay);
    Log::Info("Got loot: {}", lootString);
    const bool special = !Strings::Contains(lootString, "none");
    const TrainingAnimationData& attack = trainingAvatar->StartAttack(special);
    const float hitTime = attack.animation->hitTime;
    const int strength = attack.strength;
    // RoundOver is asked at the moment of the hit, when the answer has long been recorded, so the
    // round's last hit breaks the dummy.
    DelaySeconds(hitTime, [this, strength] {
        if (RoundOver()) {
            dummy->BreakApart();
        } else {
            dummy->GetHit(strength);
        }
    });
    if (const auto loot = GetLootFromLootString(lootString)) {
        // The loot falls as the blow lands, not when the swing begins.
        DelaySeconds(hitTime, [this, piece = *loot] { dummy->SpawnLootInWorld(piece); });
    }
}

// Reads a key and a quantity, as in "ludo:3". A missing colon or an unreadable number is reported
// and yields nothing, and so does an unknown key.
std::optional<LootInstance> TrainingManager::GetLootFromLootString(const std::string& lootString) {
    const std::size_t colon = lootString.find(':');
    const std::string key = lootString.substr(0, colon);
    const std::optional<int> quantity =
        colon == std::string::npos ? std::nullopt : Strings::ParseInt(lootString.substr(colon + 1));
    if (!quantity) {
        App::LogException(std::runtime_error("No valid quantity for training loot string: " + lootString));
        return std::nullopt;
    }
    if (key == "none") return std::nullopt;
    if (key == "ludo") {
        // The tally for the closing banner grows by twice the pieces dropped: "ludo:3" drops 3 and
        // adds 6.
        numCurrency += 2 * *quantity;
        return LootInstance(goldSingleData, *quantity);
    }
    Log::Error("No training loot for key: {}", key);
    return std::nullopt;
}

void TrainingManager::OpenIntermission() {
    OpenUnitCompleteIfApplicable();
    nextRoundObj.SetActive(true);
    nextRoundCg.ScaleTo(1, 0.5f).SetEase(Ease::OutBack);
    nextRoundCg.SetInteractable(true);
}

void TrainingManager::OnSelectStartNextRound() {
    ResetRound();
}

void TrainingManager::ResetRound() {
    dummy->Revive();
    if (!InitializeTrainingRound()) {
        EndTraining();
        return;
    }
    // The panel takes half a second to shrink, so it is gone before the question arrives after one
    // second.
    StartRoutine(PrepareNewQuestion(1));
    nextRoundCg.ScaleTo(0, 0.5f).SetEase(Ease::InBack);
    nextRoundCg.SetInteractable(false);
}

void TrainingManager::OpenUnitCompleteIfApplicable() const {
    const bool mastered = CurEducationState().curUnitMastered;
    Log::Info("Unit mastered? : {}", mastered);
    if (!mastered) return;
    Instantiate(*unitCompleteTemplate, App::OverlayParent());
    Log::Info("Opened the unit-complete menu");
}

void TrainingManager::EndTraining() {
    // Makes a second call harmless, so the session is tracked and its banner shown once.
    if (!trainingInProgress) return;
    TrackTotalQuestionsAnswered();
    trainingInProgress = false;
    dummy->self.SetActive(false);
    if (trainingAvatar) trainingAvatar->EndTrainingPose();

    questionParent.ScaleYTo(0, 0.5f).SetEase(Ease::InBack);
    questionInputCg.FadeTo(0, AnswerAreaFade);
    if (questionCard) questionCard->Hide(0);
    endSessionButton.SetInteractable(false);

    // A question may still be open when the session ends, and listeners are told that it is over.
    EduEvents::FireQuestionComplete();
    AudioEvents::FirePlaySfx(sfxEndTraining, 0);

    // Without a right answer there is no banner. With one, the currency page is added only if some
    // was won, ahead of the learning pages.
    if (questionManager->numQuestionsCorrect > 0) {
        const Ref<BannerScreen> banner = Instantiate<BannerScreen>(*bannerScreenTemplate, App::OverlayParent());
        banner->Initialize(false);
        if (numCurrency > 0) banner->AddGotItemContent({LootInstance(goldData, numCurrency)}, true, true);
        questionManager->AddEducationBannerScreens(*banner);
        banner->StartContent();
    }

    ChampionsEvents::FireTrainingComplete();
    PlatformEvents::FireFullScreenPageClosed();
    OpenUnitCompleteIfApplicable();
    Destroy();
}

void TrainingManager::TrackTimeToAnswer(bool wasCorrect, float timeToAnswer) const {
    const std::string label = LoggingLabel(timeToAnswer);
    const std::string exercise = EnumName(questionManager->GetCurExerciseType());
    Log::Info("Training time to answer: {} logging label: {}. Type: {}", timeToAnswer, label, exercise);
    // The time is written to the log in any case, but the event is sent only when the remote
    // switch is on. Without a remote configuration it counts as off.
    if (!App::remoteConfig || !App::remoteConfig->GetBool("question_logging_enabled")) return;
    Analytics::LogEventDetailed("questionAnswered",
                                {{"wasCorrect", wasCorrect}, {"durationRange", label}, {"exerciseType", exercise}});
}

void TrainingManager::TrackTotalQuestionsAnswered() const {
    const std::string label = LoggingLabel(static_cast<float>(totalQuestionsAnswered));
    Log::Info("Training questions answered: {} logging label: {}", totalQuestionsAnswered, label);
    Analytics::LogEventDetailed("trainingSessionComplete", {{"questionRange", label}});
}

}  // namespace Tessal
