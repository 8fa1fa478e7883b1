/*
 * Answers for the window and the machine through Stage and Qt. Sizes and options are read from the
 * Stage at each call, so they follow its changes; only the device id is cached.
 */
#include "engine/device/Device.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUuid>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/scene/Stage.h"

namespace Tessal {

Vec2 Screen::Size() {
    const QQuickItem& root = Stage::Get().Root();
    return {static_cast<float>(root.width()), static_cast<float>(root.height())};
}

Vec2 Screen::PixelSize() {
    // The root's scale leads from design units to window units, and the pixel ratio from there to
    // physical pixels.
    return Size() * static_cast<float>(Stage::Get().Root().scale() * Stage::Get().devicePixelRatio());
}

float Screen::Dpi() {
    constexpr float PhoneInches = 6;
    constexpr float TabletInches = 10;
    constexpr float LeastPhoneAspect = 1.65f;
    const Vec2 pixels = PixelSize();
    // The diagonal in pixels over an assumed one in inches: 1080 by 1920 has an aspect of 1.78, so
    // 2203 / 6 gives about 367. A window wider than tall falls below the limit and counts as a
    // tablet.
    return pixels.Length() / (pixels.y / pixels.x >= LeastPhoneAspect ? PhoneInches : TabletInches);
}

namespace Device {

const std::string& Id() {
    static std::string id;
    static std::string idFile;
    // The exchange remembers the path and compares it with the last one, so the file is read again
    // only when the data folder has changed.
    if (const std::string file = DataFolder() + "/device-id"; std::exchange(idFile, file) != file) {
        if (!Files::Exists(file)) Files::Write(file, QUuid::createUuid().toString(QUuid::Id128).toStdString());
        id = Files::Read(file);
    }
    return id;
}

const std::string& DataFolder() {
    return Stage::Get().Options().dataFolder;
}

const std::string& AppVersion() {
    return Stage::Get().Options().version;
}

bool IsDevelopmentBuild() {
    return Stage::Get().Options().developmentBuild;
}

bool IsAndroid() {
    return QSysInfo::productType() == u"android";
}

void CopyToClipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(ToQt(text));
}

std::string ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void OpenUrl(std::string_view url) {
    if (!Stage::Get().Options().headless && !QDesktopServices::openUrl(QUrl(ToQt(url)))) {
        Log::Warning("The desktop could not open {}", url);
    }
    // Raised even when the desktop could not open the address.
    OnUrlOpened.Raise(std::string(url));
}

Task<std::optional<ReviewPrompt>> RequestReviewPrompt() {
    const std::string page = qEnvironmentVariable("TESSAL_STORE_URL").toStdString();
    // An unset variable reads as empty, and so gives no prompt.
    co_return page.empty() ? std::nullopt : std::optional(ReviewPrompt{page});
}

void Quit() {
    QCoreApplication::quit();
}

}  // namespace Device
}  // namespace Tessal
