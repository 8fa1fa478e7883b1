#pragma once

#include <cstdint>
#include <vector>

namespace Tessal {

class Archive;

struct ActiveCollectables {
    void Fields(Archive& field);

    /// The camp shows the first.
    std::vector<int> collectables;
};

/// The collectables on show at the camp, and the scavenger's comings and goings.
class CampState {
public:
    void Fields(Archive& field);
    /// Gives the starting collectables, unless the first of them is owned.
    void Initialize();
    /// Gives every collection of the game its list.
    void SyncCollectionSize();

    const std::vector<int>& GetCollection(int collectionId) const;
    void AddActiveCollectable(int collectionId, int collectableId);
    void SetActiveCollectables(int collectionId, std::vector<int> collectables);

    bool ScavengerAtCamp() const;
    bool ScavengerHasLoot() const;
    /// For a day, with reminders of his return.
    void SendScavengerAway();
    void SetScavengerReturnTime(std::int64_t time);
    void DelayInitialScavengerAppearance(float hoursFromNow);
    /// He stays at the camp, with nothing to give.
    void ResetScavenger();

    int numScavenges = 0;
    /// A binary date, or 0.
    std::int64_t scavengerReturnTime = 0;
    /// By collection id.
    std::vector<ActiveCollectables> activeCollectables;
};

}  // namespace Tessal
