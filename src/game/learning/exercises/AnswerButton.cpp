/*
 * Announces taps on an answer and plays the verdict on it. ShowCorrect and ShowIncorrect each add
 * their own movement to the tint and mark that ShowVerdict handles; neither decides what is right,
 * which is left to the exercise.
 */
#include "game/learning/exercises/AnswerButton.h"

#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"

namespace Tessal {

TESSAL_COMPONENT(AnswerButton);

namespace {

constexpr float VerdictSeconds = 0.25f;
constexpr float PulseScale = 1.15f;
constexpr Vec2 Shake{15, 0};

}  // namespace

void AnswerButton::OnCreate() {
    button.OnTap(this, [this] { AdventureEvents::FireAnswerButtonSelect(this); });
}

void AnswerButton::ShowCorrect() const {
    // Raised so that the growing button is drawn over its neighbours.
    self.SetDrawOrder(1);
    // Two yoyo loops go up to 1.15 and back, so the button ends at the scale it started from.
    self.ScaleTo(PulseScale, VerdictSeconds).SetLoops(2, LoopType::Yoyo);
    ShowVerdict("right", App::Colors::CorrectPale);
}

void AnswerButton::ShowIncorrect() const {
    // An even number of loops brings the button back to its starting offset.
    self.OffsetTo(self.Offset() + Shake, 0.1f).SetLoops(4, LoopType::Yoyo);
    ShowVerdict("wrong", App::Colors::IncorrectPale);
}

void AnswerButton::ShowVerdict(std::string_view verdict, Color tint) const {
    spriteImage.ColorTo(tint, VerdictSeconds);
    self.Set("verdict", verdict);
    // Starts from nothing on each verdict; OutBack then overshoots full size slightly before
    // settling.
    verdictMark.SetScale(0);
    verdictMark.ScaleTo(1, VerdictSeconds).SetEase(Ease::OutBack);
}

void AnswerButton::Reset() const {
    spriteImage.SetColor(App::Colors::White);
    self.Set("verdict", "");
}

void AnswerButton::Show(float duration) const {
    self.FadeTo(1, duration);
}

void AnswerButton::Hide(float duration) const {
    // Without a duration the button is invisible at once, with no tween to wait for.
    if (duration == 0) return self.SetAlpha(0);
    self.FadeTo(0, duration);
}

}  // namespace Tessal
