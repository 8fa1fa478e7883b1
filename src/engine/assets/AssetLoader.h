#pragma once

#include <memory>
#include <string>

#include "base/Task.h"
#include "engine/assets/Font.h"
#include "engine/assets/Rig.h"
#include "engine/assets/Sprite.h"

namespace Tessal {

enum class LoadStatus { None, Succeeded, Failed };

/// Keeps a loaded picture in memory until it and all its copies are released or gone. What is on the screen stays
/// there. Rigs and fonts are small or shared, and stay loaded in any case.
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<const void> held) : held(std::move(held)) {}

    bool IsValid() const { return held != nullptr; }
    /// Harmless to repeat.
    void Release() { held.reset(); }

private:
    std::shared_ptr<const void> held;
};

/// How a load ended. After a failure the asset and the handle are empty.
template <class T>
struct Loaded {
    LoadStatus status = LoadStatus::None;
    T asset;
    AssetHandle handle;
};

/// Reads assets off the main thread. A load never ends in the frame in which it began, and never throws: a missing or
/// malformed asset gives the status Failed and a logged warning that names it.
namespace AssetLoader {

/// The key is the picture's name, such as "gear/weapon/3".
Task<Loaded<Sprite>> LoadSprite(std::string key);
/// The key is the rig's name, such as "creatures/boar".
Task<Loaded<Rig>> LoadRig(std::string key);
/// The key is the font's name, such as "Quicksand Bold".
Task<Loaded<Font>> LoadFont(std::string key);

}  // namespace AssetLoader
}  // namespace Tessal
