#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "engine/widgets/CanvasGroup.h"

namespace Tessal {

class Image;
class ScrollView;
class Text;

/// What many screens share, beyond what the engine's components and widgets do themselves.
namespace Extensions {

// ---- Panels

/// A panel starts or stops blocking taps when its fade ends. With no duration that is at once, whatever the delay.
void Show(const CanvasGroup& cg, float duration, float delay = 0);
void Hide(const CanvasGroup& cg, float duration, float delay = 0);

void SlideInFromTop(const SceneObject& panel, float distance, float duration);
void SlideInFromTop(const SceneObject& background, const SceneObject& panel, float distance, float duration);
void SlideOutToTop(const SceneObject& panel, float distance, float duration);
void SlideOutToTop(const SceneObject& background, const SceneObject& panel, float distance, float duration);
void SlideInFromRight(const SceneObject& panel, float distance, float duration);
/// It ends transparent, back where it started.
void SlideOutToLeft(const SceneObject& panel, float distance, float duration);

// ---- Layout

/// How many of its corners are on the screen.
int CountCornersVisible(const SceneObject& object);
bool IsFullyVisible(const SceneObject& object);
/// Two corners or more.
bool IsPartiallyVisible(const SceneObject& object);

/// For ScrollView::SetScroll. The first centres `child`; the others put it a fifth of the screen above the centre, and
/// half the screen left of it.
float GetSnapToPositionToBringChildIntoView(const ScrollView& view, const SceneObject& child);
float GetVerticalSnapToPositionToBringChildIntoView(const ScrollView& view, const SceneObject& child);
float GetHorizontalSnapToPositionToBringChildIntoView(const ScrollView& view, const SceneObject& child);

// ---- Text and colour

std::string Pluralizer(int number, std::string_view single, std::string_view plural);
/// "Last updated 3 minutes ago" for a list that is that old; a clock behind the server's gives an age of 0 or less,
/// which reads "Last updated just now".
std::string LastUpdatedText(int ageMinutes);
std::string RemoveTags(std::string_view text);
/// Fixes them all at the smallest size among them.
void SyncTextSizes(const std::vector<Text>& texts);

Color AdjustBrightness(Color color, float amount);
/// By its colour, so it keeps its place in a layout.
void SetVisible(const Image& image, bool visible);

// ---- Dates. Days are given at midnight.

DateTime FirstDayOfMonth(DateTime value);
DateTime LastDayOfMonth(DateTime value);
int DaysInMonth(DateTime value);

// ---- Errors

/// `ex` and those nested in it, outermost first. Throws when there is none.
std::vector<std::exception_ptr> GetInnerExceptions(std::exception_ptr ex);
/// Logs the status codes of those that are the cloud's.
void LogFunctionsExceptions(const std::vector<std::exception_ptr>& errors, std::string_view tag);

}  // namespace Extensions

}  // namespace Tessal
