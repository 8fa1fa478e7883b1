#pragma once

#include <memory>
#include <typeinfo>

#include "base/Log.h"
#include "engine/scene/Scenes.h"

namespace Tessal::DataAssetExtension {

/// A copy of a definition, under the same name, that the caller may change. Without a source it is a default one.
template <class T>
std::shared_ptr<T> Clone(const T* source) {
    if (source) return std::make_shared<T>(*source);
    Log::Error("There is no {} to clone: returning a default object", Detail::ComponentName(typeid(T)));
    return std::make_shared<T>();
}

}  // namespace Tessal::DataAssetExtension
