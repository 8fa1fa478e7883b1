#pragma once

#include "game/adventure/events/EventContentBase.h"

namespace Tessal {

class QuestData;

/// The event at the end of a quest's route: it moves the quest on and ends the run, and leaves the card for the
/// route's closing banner to cover.
class QuestGoalEvent : public EventContentBase {
public:
    Texts GetOptionText(const std::string& optionTag) const override;
    std::string GetDescription(const std::string& optionListTag) const override;

    void CompleteQuest();

    /// Left out until the quest exists; the run still ends.
    Setting<const QuestData*> questData{this, "questData", nullptr};

protected:
    struct Script {
        const char* title;
        /// Option tag and label, for the first panel and the further one.
        std::vector<std::pair<const char*, const char*>> options;
        const char* firstText;
        const char* furtherText;
        /// Adds one to the progress, in place of setting it to 1.
        bool increments;
    };

    explicit QuestGoalEvent(Script script);
    void Initialize(const Ref<EventBox>& box) override;

private:
    const Script script;
    bool completed = false;
};

/// The quest goal that plays a cutscene first, and completes when it has been watched.
class AwakenASleepingGiantQuestEvent : public QuestGoalEvent {
public:
    AwakenASleepingGiantQuestEvent();
    void StartCutscene();

private:
    void OnEnable() override;

    Setting<std::string> cutscene{this, "cutscene"};
};

}  // namespace Tessal
