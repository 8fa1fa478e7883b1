#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessal {

class Archive;
class EnemyData;
class QuestData;

/// An active quest.
class QuestState {
public:
    struct Progress {
        bool operator==(const Progress&) const = default;

        int current = 0;
        int max = 0;
    };

    QuestState() = default;
    /// Starts it now.
    explicit QuestState(int id);

    void Fields(Archive& field);

    /// Null when the game has no such quest. The operations that follow need it.
    const QuestData* Data() const;
    int MaxProgress() const;
    /// A count of collected loot may exceed the maximum.
    Progress ProgressData() const;
    float ProgressPercent() const;
    /// For developers: grants whatever the quest asks for.
    void ForceComplete();

    /// In calendar days.
    int DaysSinceStart() const;
    void SetProgress(int newProgress);
    void IncrementProgress(int increment) { SetProgress(curProgress + increment); }

    int id = 0;
    /// Only kills and events are counted here.
    int curProgress = 0;
    /// It has been handed in, and its reward not yet taken.
    bool rewardReady = false;
    /// A binary date.
    std::int64_t dateStarted = 0;
};

/// The player's quests. A stored quest that the game no longer has stays stored, and is passed over.
class QuestLog {
public:
    void Fields(Archive& field);
    void Initialize();

    bool QuestIsCompleted(int id) const;
    /// Null unless it is active.
    std::shared_ptr<QuestState> GetQuestState(int id) const;
    bool HasQuest(int id) const { return GetQuestState(id) != nullptr; }
    /// Completed, or active and ready to turn in.
    bool QuestConditionsMet(int id) const;
    /// Whether every quest of the game is completed.
    bool LastQuestComplete() const;

    /// Does nothing when it is active.
    void StartQuest(int id);
    void SetQuestRewardReady(int id);
    /// Grants no rewards: the quest menu does.
    void CompleteQuest(int id);
    /// Queues no save of its own.
    void TrackEnemyDefeatedForQuests(const EnemyData* enemy, int routeId);
    void RemoveQuest(int id);
    void RemoveQuestCompleted(int id);

    std::vector<int> completedIds;
    std::vector<std::shared_ptr<QuestState>> activeQuests;

private:
    /// Active in the save, but without a definition.
    std::vector<std::shared_ptr<QuestState>> unknownQuests;
};

}  // namespace Tessal
