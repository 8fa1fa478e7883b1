/*
 * Finds assets by key through weak pointers, and holds those used last in a list of strong ones.
 * An entry remembers its place in that list, so list, entry and byte count have to change
 * together, as StopKeeping does when it drops one.
 */
#include "engine/assets/AssetCache.h"

#include <QCoreApplication>
#include <list>
#include <optional>
#include <unordered_map>

namespace Tessal::AssetCache {
namespace {

// The key leads from the end of the list back to the entry when room is made.
struct Kept {
    QString key;
    std::shared_ptr<void> asset;
    std::size_t bytes;
};

struct Entry {
    std::weak_ptr<void> asset;
    std::optional<std::list<Kept>::iterator> kept;
};

struct Store {
    static constexpr std::size_t FirstSweep = 1024;

    void StopKeeping(Entry& entry) {
        if (!entry.kept) return;
        keptBytes -= (*entry.kept)->bytes;
        kept.erase(*entry.kept);
        entry.kept.reset();
    }

    Entry& Put(const QString& key, const std::shared_ptr<void>& asset) {
        // Clears out entries whose asset is gone. The first sweep comes at 1024 entries; if 300
        // survive it, the next comes at 1324.
        if (entries.size() >= nextSweep) {
            std::erase_if(entries, [](const auto& entry) { return entry.second.asset.expired(); });
            nextSweep = entries.size() + FirstSweep;
        }
        Entry& entry = entries[key];
        // A key used again must first give back the bytes of its old asset.
        StopKeeping(entry);
        entry.asset = asset;
        return entry;
    }

    std::unordered_map<QString, Entry> entries;
    /// The last used comes first.
    std::list<Kept> kept;
    std::size_t keptBytes = 0;
    std::size_t nextSweep = FirstSweep;
};

Store& TheStore() {
    static std::optional<Store> store;
    if (!store) {
        store.emplace();
        // Parsed pictures hold fonts, which must go before the application does.
        qAddPostRoutine([] { store.reset(); });
    }
    return *store;
}

}  // namespace

std::shared_ptr<void> FindAny(const QString& key) {
    Store& store = TheStore();
    const auto found = store.entries.find(key);
    if (found == store.entries.end()) return nullptr;
    // Moves the node to the front without copying it, so the iterator in the entry stays valid.
    if (const auto kept = found->second.kept) store.kept.splice(store.kept.begin(), store.kept, *kept);
    return found->second.asset.lock();
}

void Keep(const QString& key, std::shared_ptr<void> asset, std::size_t bytes) {
    Store& store = TheStore();
    Entry& entry = store.Put(key, asset);
    // Too big to keep, it can still be found while someone else holds it.
    if (bytes > BudgetBytes) return;
    store.kept.push_front({key, std::move(asset), bytes});
    entry.kept = store.kept.begin();
    store.keptBytes += bytes;
    while (store.keptBytes > BudgetBytes) store.StopKeeping(store.entries.at(store.kept.back().key));
}

void Share(const QString& key, const std::shared_ptr<void>& asset) {
    TheStore().Put(key, asset);
}

std::size_t KeptBytes() {
    return TheStore().keptBytes;
}

}  // namespace Tessal::AssetCache
