/*
 * Spawns short texts over a runner and lets them rise, grow and vanish. Generate places a text
 * above those still on the canvas, sets its wording, then starts two things side by side: Animate,
 * which handles height, scale and the end of its life, and KeepInside, which corrects the
 * horizontal place once. The correction is worked out for the final scale, so both must be given
 * the same GrowScale.
 */
#include "game/battle/hud/FloatingText.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "game/battle/runners/Runner.h"

namespace Tessal {

TESSAL_COMPONENT(FloatingText);
TESSAL_COMPONENT(FloatingTextGenerator);

namespace {

constexpr float StackSpacing = 0.7f;
constexpr float RiseDuration = 1;
constexpr float FadeDelay = 0.25f;
constexpr float FadeDuration = 0.25f;
constexpr float GrowScale = 1.75f;
constexpr float GrowDuration = 0.425f;
constexpr float ScreenMargin = 24;

}  // namespace

void FloatingText::SetValue(std::string_view value, FloatingTextType textType) {
    using enum FloatingTextType;
    // The template colours each kind; the numbers carry the picture of their kind from its sprite sheet.
    self.Set("kind", static_cast<int>(textType));
    switch (textType) {
        case Damage: return valueText.SetText(fmt::format("<sprite=1> {}", value));
        case Defense: return valueText.SetText(fmt::format("<sprite=2> {}", value));
        case Heal: return valueText.SetText(fmt::format("<sprite=0> {}", value));
        // Statuses are words and carry no picture, unlike the three kinds of number.
        case GoodStatus:
        case BadStatus: return valueText.SetText(value);
    }
}

void FloatingText::Animate(Vec2 moveMagnitude) {
    // The rise takes 1 second, then comes a wait of 0.25 and a fade of 0.25, so a text lives about
    // 1.5 seconds and counts towards the stacking height until then.
    self.MoveLocalYTo(moveMagnitude.y, RiseDuration).SetEase(Ease::OutQuint).OnComplete(this, [this] {
        self.FadeTo(0, FadeDuration).SetDelay(FadeDelay).OnComplete(this, [this] { Destroy(); });
    });
    self.ScaleTo(GrowScale, GrowDuration).SetEase(Ease::OutBack);
}

Routine FloatingText::KeepInside(Rect area, float scale) {
    // Its letters are laid out by then.
    co_await EndOfFrame();
    const Rect rect = self.ScreenRect();
    const Vec2 pivot = self.ScreenPosition();
    // Growing may have begun by the time the text is measured, so the factor is what remains from
    // the current scale: 1.75 from a scale of 1, but 1.4 from 1.25.
    const float grow = scale / self.Scale().x;
    // Each side is stretched away from the pivot. With the pivot at 900, a rect from 860 to 960
    // and a factor of 1.75, the text will span 830 to 1005; if the area ends at 976, the shift is
    // -29 and the pivot moves to 871.
    const float left = pivot.x - (pivot.x - rect.min.x) * grow;
    const float right = pivot.x + (rect.max.x - pivot.x) * grow;
    float shift = 0;
    if (right - left > area.Size().x) {
        shift = area.Center().x - (left + right) / 2;
    } else if (left < area.min.x) {
        shift = area.min.x - left;
    } else if (right > area.max.x) {
        shift = area.max.x - right;
    }
    if (shift != 0) self.SetScreenPosition({pivot.x + shift, pivot.y});
}

void FloatingTextGenerator::Generate(const Ref<Runner>& target, std::string_view value,
                                     FloatingText::FloatingTextType type) {
    // Counted before the new text is added, so the first one starts at the runner's height. With a
    // height of 2 and one text showing, the next starts at 2.7 and rises to 3.45.
    const Vec2 spawnPoint{0, target->height + StackSpacing * static_cast<float>(targetCanvas.ChildCount())};
    const Ref<FloatingText> text = Instantiate<FloatingText>(*textTemplate, targetCanvas);
    text->self.SetLocalPosition(spawnPoint);
    text->SetValue(value, type);
    // A long word over a figure near the edge would run off the screen as it grows.
    const Rect screen = Scenes::Root().ScreenRect();
    const Vec2 margin{ScreenMargin, ScreenMargin};
    text->StartRoutine(text->KeepInside({screen.min + margin, screen.max - margin}, GrowScale));
    text->Animate({0, spawnPoint.y + 0.75f});
}

}  // namespace Tessal
