#pragma once

#include <QString>
#include <cstddef>
#include <memory>

/// The one store of picture files and of what is drawn from them. Whatever is in use can be found in it; besides that
/// it keeps what was used last, up to a budget. Main thread only.
namespace Tessal::AssetCache {

inline constexpr std::size_t BudgetBytes = std::size_t{48} << 20;

std::shared_ptr<void> FindAny(const QString& key);
/// Null when there is nothing under the key. One key always stands for one type.
template <class T>
std::shared_ptr<T> Find(const QString& key) {
    return std::static_pointer_cast<T>(FindAny(key));
}

/// For what is costly to make again.
void Keep(const QString& key, std::shared_ptr<void> asset, std::size_t bytes);
/// For what is cheap, or changes with every frame of a tween: it lasts only while someone else holds it.
void Share(const QString& key, const std::shared_ptr<void>& asset);

std::size_t KeptBytes();

}  // namespace Tessal::AssetCache
