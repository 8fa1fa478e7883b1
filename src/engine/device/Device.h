#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "base/Math.h"
#include "base/Task.h"

namespace Tessal {

namespace Screen {

inline constexpr Vec2 DesignSize{1080, 1920};

/// In design units: DesignSize, stretched one way to the window's shape.
Vec2 Size();
Vec2 PixelSize();
/// Pixels to the inch. A desktop window stands in for a handheld of its shape: a phone when it is tall, else a tablet.
float Dpi();

}  // namespace Screen

namespace Device {

/// Made at the first start, and kept in the data folder.
const std::string& Id();
const std::string& DataFolder();
/// The program's version: a whole number.
const std::string& AppVersion();
bool IsDevelopmentBuild();
bool IsAndroid();

void CopyToClipboard(std::string_view text);
std::string ClipboardText();

/// Hands the address to the desktop. Without a display it is only announced.
void OpenUrl(std::string_view url);
inline Event<std::string> OnUrlOpened;
/// The program was started with a link.
inline Event<std::string> OnDeepLink;

/// The store's invitation to review the game. On a desktop it is the page that TESSAL_STORE_URL names.
struct ReviewPrompt {
    void Launch() const { OpenUrl(page); }
    std::string page;
};
/// Nothing when there is no store to ask.
Task<std::optional<ReviewPrompt>> RequestReviewPrompt();

void Quit();

}  // namespace Device
}  // namespace Tessal
