/*
 * Animates panels, measures what is on the screen, and prepares texts, colours, dates and error
 * lists. Nothing is kept between calls but a tag pattern that is built once. Panel calls with a
 * duration start tweens and return, so the end state comes later, through a completion callback
 * where something must follow. Show and Hide share FadePanel, and the slides in share SlideIn.
 * GetInnerExceptions flattens a nested error into a list of the kind LogFunctionsExceptions goes
 * through.
 */
#include "game/core/helpers/Extensions.h"

#include <algorithm>
#include <limits>
#include <span>

#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/View.h"
#include "engine/device/Device.h"
#include "engine/widgets/ScrollView.h"
#include "game/core/App.h"
#include "protocol/Status.h"

namespace Tessal::Extensions {
namespace {

constexpr float BackgroundFadeSeconds = 0.5f;

void FadePanel(const CanvasGroup& cg, bool shown, float duration, float delay) {
    if (duration == 0) {
        cg.SetAlpha(shown ? 1 : 0);
        cg.SetBlocksInput(shown);
    } else {
        // The callback copies `cg` and `shown`, since it runs after this call has returned.
        cg.FadeTo(shown ? 1 : 0, duration).SetDelay(delay).OnComplete(cg.AsTarget().Get(), [cg, shown] {
            cg.SetBlocksInput(shown);
        });
    }
}

// Slides move the offset, so that they work on a panel that was made this frame and is not laid out yet.
void SlideIn(const SceneObject& panel, Vec2 from, float duration) {
    // Read before the offset changes, because the present offset is where the slide ends. From {0,
    // 20} with `from` {0, 300} the panel starts at {0, 320} and returns to {0, 20}. A call in the
    // middle of another slide would take the midway offset for the resting place.
    const Vec2 rest = panel.Offset();
    panel.SetAlpha(0);
    panel.SetOffset(rest + from);
    panel.OffsetTo(rest, duration).SetEase(Ease::OutBack);
    panel.FadeTo(1, duration);
}

// Throws the error again to learn its type. Null comes back when nothing is nested in it, which
// ends the loop in GetInnerExceptions.
std::exception_ptr InnerException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::nested_exception& outer) {
        return outer.nested_ptr();
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

void Show(const CanvasGroup& cg, float duration, float delay) {
    FadePanel(cg, true, duration, delay);
}

void Hide(const CanvasGroup& cg, float duration, float delay) {
    FadePanel(cg, false, duration, delay);
}

void SlideInFromTop(const SceneObject& panel, float distance, float duration) {
    SlideIn(panel, {0, distance}, duration);
}

void SlideInFromTop(const SceneObject& background, const SceneObject& panel, float distance, float duration) {
    background.SetAlpha(0);
    background.FadeTo(1, BackgroundFadeSeconds);
    SlideInFromTop(panel, distance, duration);
}

void SlideOutToTop(const SceneObject& panel, float distance, float duration) {
    constexpr float FadeSeconds = 0.5f;
    panel.OffsetTo(panel.Offset() + Vec2{0, distance}, duration).SetEase(Ease::InQuad);
    // The fade fills the last half second of the move: with a duration of 0.8 it waits 0.3. A move
    // shorter than that gets no delay, and the fade outlasts it. The panel keeps its moved offset
    // afterwards.
    panel.FadeTo(0, FadeSeconds).SetDelay(std::max(0.f, duration - FadeSeconds));
}

void SlideOutToTop(const SceneObject& background, const SceneObject& panel, float distance, float duration) {
    background.FadeTo(0, BackgroundFadeSeconds);
    SlideOutToTop(panel, distance, duration);
}

void SlideInFromRight(const SceneObject& panel, float distance, float duration) {
    SlideIn(panel, {distance, 0}, duration);
}

void SlideOutToLeft(const SceneObject& panel, float distance, float duration) {
    const Vec2 rest = panel.Offset();
    panel.OffsetTo(rest - Vec2{distance, 0}, duration).SetEase(Ease::InQuad);
    // The offset is put back only when the panel is transparent, so the jump is not seen and a
    // later slide in starts from the right resting place.
    panel.FadeTo(0, duration).OnComplete(panel.AsTarget().Get(), [panel, rest] { panel.SetOffset(rest); });
}

int CountCornersVisible(const SceneObject& object) {
    const Rect screen{{}, Screen::Size()};
    const auto [min, max] = object.ScreenRect();
    const Vec2 corners[] = {min, {min.x, max.y}, max, {max.x, min.y}};
    return CountIf(std::span(corners), [&](Vec2 corner) { return screen.Contains(corner); });
}

bool IsFullyVisible(const SceneObject& object) {
    return CountCornersVisible(object) == 4;
}

// A small object lying across one edge of the screen still has two corners on it. Lying across a
// corner of the screen it has one, and does not count.
bool IsPartiallyVisible(const SceneObject& object) {
    return CountCornersVisible(object) >= 2;
}

float GetSnapToPositionToBringChildIntoView(const ScrollView& view, const SceneObject& child) {
    Scenes::ForceLayout();
    return view.ScrollToShow(child);
}

float GetVerticalSnapToPositionToBringChildIntoView(const ScrollView& view, const SceneObject& child) {
    Scenes::ForceLayout();
    // The second argument is a fraction of the view's height, 0.5 being the centre. With a screen
    // 1000 high and a view of 800 it is 0.5 - 200 / 800 = 0.25. The view's height is a divisor, so
    // it must not be zero.
    return view.ScrollToShow(child, 0.5f - Screen::Size().y / 5 / view.Size().y);
}

float GetHorizontalSnapToPositionToBringChildIntoView(const ScrollView& view, const SceneObject& child) {
    Scenes::ForceLayout();
    return view.ScrollToShow(child, 0.5f - Screen::Size().x / 2 / view.Size().x);
}

std::string Pluralizer(int number, std::string_view single, std::string_view plural) {
    // Only 1 takes the singular; 0 and negative numbers take the plural.
    return std::string(number == 1 ? single : plural);
}

std::string LastUpdatedText(int ageMinutes) {
    if (ageMinutes <= 0) return "Last updated just now";
    return fmt::format("Last updated {} {} ago", ageMinutes, Pluralizer(ageMinutes, "minute", "minutes"));
}

std::string RemoveTags(std::string_view text) {
    // Matches from a "<" to the next ">", so "<b>5</b>" becomes "5", while a "<" that is never
    // closed stays in the text.
    static const Strings::Pattern tag("<[^>]*>");
    return tag.ReplaceAll(text, "");
}

void SyncTextSizes(const std::vector<Text>& texts) {
    // The smallest size is known only after all have been read, hence two loops. For an empty list
    // neither runs, and this start value goes unused.
    float smallest = std::numeric_limits<float>::max();
    for (const Text& text : texts) smallest = std::min(smallest, text.FontSize());
    for (const Text& text : texts) {
        text.SetAutoSize(false);
        text.SetFontSize(smallest);
    }
}

Color AdjustBrightness(Color color, float amount) {
    return {Clamp01(color.r * amount), Clamp01(color.g * amount), Clamp01(color.b * amount), color.a};
}

void SetVisible(const Image& image, bool visible) {
    // Showing sets plain white, which replaces a tint the image had before.
    image.SetColor(visible ? App::Colors::White : App::Colors::invisible);
}

DateTime FirstDayOfMonth(DateTime value) {
    // On the 17th this adds 1 - 17 = -16 days and lands on the 1st.
    return value.AddDays(1 - value.Day()).Date();
}

DateTime LastDayOfMonth(DateTime value) {
    return value.AddDays(DaysInMonth(value) - value.Day()).Date();
}

int DaysInMonth(DateTime value) {
    return DateTime::DaysInMonth(value.Year(), value.Month());
}

std::vector<std::exception_ptr> GetInnerExceptions(std::exception_ptr ex) {
    if (!ex) throw std::invalid_argument("ex is null");
    std::vector<std::exception_ptr> chain;
    for (; ex; ex = InnerException(ex)) chain.push_back(ex);
    return chain;
}

// Looks at each error itself, not at those nested in it, and passes over other types in silence.
// The list must hold no null pointer, as rethrowing one is undefined.
void LogFunctionsExceptions(const std::vector<std::exception_ptr>& errors, std::string_view tag) {
    for (const std::exception_ptr& error : errors) {
        try {
            std::rethrow_exception(error);
        } catch (const CloudError& refusal) {
            Log::Error("Functions error. Tag: {} Error code: {}", tag, ToString(refusal.Code()));
        } catch (...) {
            continue;
        }
    }
}

}  // namespace Tessal::Extensions
