/*
 * Coroutines that load one asset by its key and answer with a status, the value and a handle. Keys
 * are taken by value, since a reference could dangle while a coroutine waits.
 */
#include "engine/assets/AssetLoader.h"

#include "base/Log.h"
#include "base/Worker.h"
#include "engine/assets/RigData.h"
#include "engine/assets/SvgFile.h"
#include "engine/text/Fonts.h"

namespace Tessal::AssetLoader {
namespace {

// The result carries only the status; the reason goes to the log.
template <class T>
Loaded<T> Failure(std::string_view key, std::string_view reason) {
    Log::Warning("Could not load \"{}\": {}", key, reason);
    return {.status = LoadStatus::Failed};
}

}  // namespace

Task<Loaded<Sprite>> LoadSprite(std::string key) {
    try {
        const std::string path = PicturePath(key);
        auto file = SvgFile::Find(path);
        if (file) {
            co_await Delay(0);
        } else {
            // Only the reading runs on the worker; Find and Adopt stay outside the lambda.
            file = SvgFile::Adopt(co_await Worker::Shared().Run([path] { return std::make_shared<SvgFile>(path); }));
        }
        co_return {LoadStatus::Succeeded, Sprite{key}, AssetHandle(file)};
    } catch (const FormatError& error) {
        // Only a FormatError becomes a failed result; other exceptions go on to whoever awaits the
        // task.
        co_return Failure<Sprite>(key, error.what());
    }
}

Task<Loaded<Rig>> LoadRig(std::string key) {
    try {
        auto data = RigData::Find(key);
        if (data) {
            co_await Delay(0);
        } else {
            // As with pictures, Remember is called after the wait, outside the worker's lambda.
            data = RigData::Remember(co_await Worker::Shared().Run([key] { return RigData::Read(key); }));
        }
        co_return {LoadStatus::Succeeded, Rig(data), AssetHandle(data)};
    } catch (const FormatError& error) {
        co_return Failure<Rig>(key, error.what());
    }
}

Task<Loaded<Font>> LoadFont(std::string key) {
    co_await Delay(0);
    if (key.empty() || !Fonts::IsInstalled(QString::fromStdString(key))) {
        co_return Failure<Font>(key, "no such font is installed");
    }
    // Made shared to give the handle something to hold.
    const auto font = std::make_shared<const Font>(key);
    co_return {LoadStatus::Succeeded, *font, AssetHandle(font)};
}

}  // namespace Tessal::AssetLoader
