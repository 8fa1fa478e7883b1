/*
 * Runs the tracing menu on a timeline: strokes fade in one by one, then the paper appears over
 * them and takes input. Initialize sets up the whole schedule in advance from the delay that
 * AddStrokes returns. Close starts the way out, and Leave finishes it by announcing completion and
 * destroying the menu.
 */
#include "game/learning/tracing/TraceCharacterMenu.h"

#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/EduEvents.h"
#include "game/core/helpers/Extensions.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/learning/speech/TextToSpeechManager.h"
#include "game/learning/tracing/CharacterStroke.h"

namespace Tessal {

TESSAL_COMPONENT(TraceCharacterMenu);

namespace {

constexpr float FirstStrokeDelay = 1.15f;
constexpr float StrokeInterval = 0.75f;
constexpr float PaperDelay = 1;
/// The guide shows through it.
constexpr float PaperAlpha = 0.85f;
constexpr float SlideDistance = 150;

}  // namespace

void TraceCharacterMenu::OnCreate() {
    retryButton.OnTap(this, &TraceCharacterMenu::RetryTrace);
    ttsButton.OnTap(this, &TraceCharacterMenu::PlayTts);
    doneButton.OnTap(this, &TraceCharacterMenu::Close);
}

void TraceCharacterMenu::Initialize(const CharacterTracingData& tracingData, std::string_view characterName) {
    // Only the address is kept, and PlayTts uses it later, so the tracing data must outlive the
    // menu.
    data = &tracingData;
    menuTitle.SetText(fmt::format("Trace '{}'", characterName));
    backgroundCg.SetAlpha(0);
    Extensions::Hide(menuCg, 0);
    Extensions::Hide(tracingCanvas, 0);

    // With three strokes the delays are 1.15, 1.9 and 2.65, so the paper starts to fade in at 3.65
    // seconds. With no strokes it starts at 1.
    const float paperDelay = AddStrokes() + PaperDelay;
    // The canvas blocks input from the start of its fade, not while the strokes are still waiting
    // to appear.
    tracingCanvas.FadeTo(PaperAlpha, 0.5f).SetDelay(paperDelay).OnStart(this, [this] {
        tracingCanvas.SetBlocksInput(true);
    });
    DelaySeconds(0.15f, [this] {
        menuCg.SetBlocksInput(true);
        Extensions::SlideInFromTop(backgroundCg, menuCg, SlideDistance, 0.75f);
    });
}

float TraceCharacterMenu::AddStrokes() const {
    float delay = 0;
    for (const Sprite& stroke : data->strokes) {
        // Zero marks the first stroke; every later one adds the interval to the delay before it.
        delay = delay == 0 ? FirstStrokeDelay : delay + StrokeInterval;
        Instantiate<CharacterStroke>(characterParent)->Initialize(stroke, delay);
        Instantiate<CharacterStroke>(characterPreviewParent)->InitializePreview(stroke);
    }
    return delay;
}

void TraceCharacterMenu::RetryTrace() {
    if (!closing) paintManager.Clear();
}

void TraceCharacterMenu::PlayTts() {
    if (App::tts) App::tts->PlayClip(data->questionId);
}

void TraceCharacterMenu::Close() {
    // A second tap would start Leave again and announce completion twice.
    if (std::exchange(closing, true)) return;
    AdventureEvents::FirePlayQuestionAnswerSfx(true);
    // Stops a paper fade that is still pending or running, which would pull against the fade to
    // full opacity.
    tracingCanvas.KillTweens();
    tracingCanvas.FadeTo(1, 0.25f).OnComplete(this, [this] {
        for (const SceneObject& object : hideOnClose) object.SetActive(false);
    });
    StartRoutine(Leave());
}

Routine TraceCharacterMenu::Leave() {
    // Leaves time for the quarter-second fade, after which the objects in hideOnClose are switched
    // off.
    co_await Seconds(1);
    Extensions::SlideOutToTop(backgroundCg, menuCg, SlideDistance, 0.5f);
    EduEvents::FireTraceCharacterComplete();
    Destroy(1);
}

}  // namespace Tessal
