/*
 * Reads the story's line table and decides whether a conversation may be offered. The table is
 * loaded on first use and kept; its keys join a conversation's label and a line index, as in
 * "camp:3". GetWords looks up one key, while LinesOf and FirstIndexOf go through Numbered to
 * gather a conversation's rows. The IsReady methods do not touch the table: they weigh the quests
 * and milestones of the current adventure.
 */
#include "game/camp/conversations/Conversation.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "base/Enum.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Lists.h"
#include "base/Strings.h"
#include "game/adventure/world/HubData.h"
#include "game/camp/conversations/SpeakerData.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {

namespace {

struct LineTable {
    std::map<std::string, Dialogue::Line, std::less<>> rows;
};

const LineTable& Lines() {
    // Built once, by the first call. If reading throws, the table stays unbuilt and the next call
    // tries again.
    static const LineTable table = [] {
        LineTable read;
        const std::string path = Files::InProject("assets/story/lines.tsv");
        bool header = true;
        for (const std::string& row : Strings::Split(Files::Read(path), "\n")) {
            // The exchange comes first, so the first row is dropped as the header even when it is
            // blank.
            if (std::exchange(header, false) || row.empty()) continue;
            const std::vector<std::string> cells = Strings::Split(row, "\t");
            // The cells are key, speaker, pose and text, so a tab inside the text makes a fifth
            // cell and is refused.
            if (cells.size() != 4) throw FormatError(fmt::format("{}: a row needs four cells: {}", path, row));
            const auto pose = ParseEnum<HeroData::ChatPose>(cells[2]);
            if (!pose) throw FormatError(fmt::format("{}: there is no pose {}", path, cells[2]));
            // Of rows with the same key, emplace keeps the first.
            read.rows.emplace(cells[0], Dialogue::Line{cells[1], *pose, cells[3]});
        }
        return read;
    }();
    return table;
}

}  // namespace

std::string Dialogue::GetWords(std::string_view conversationLabel, int dialogueIndex) {
    const std::string key = fmt::format("{}:{}", conversationLabel, dialogueIndex);
    const auto found = Lines().rows.find(key);
    if (found == Lines().rows.end()) throw std::runtime_error("Dialogue not found for lookup label: " + key);
    return found->second.text;
}

namespace {

std::vector<std::pair<int, const Dialogue::Line*>> Numbered(std::string_view conversationLabel) {
    std::vector<std::pair<int, const Dialogue::Line*>> numbered;
    // The colon keeps "camp" from matching the rows of "camp2".
    const std::string prefix = std::string(conversationLabel) + ":";
    for (auto row = Lines().rows.lower_bound(prefix); row != Lines().rows.end() && row->first.starts_with(prefix);
         ++row) {
        const std::string_view index = std::string_view(row->first).substr(prefix.size());
        if (index.empty() || !std::ranges::all_of(index, [](char c) { return c >= '0' && c <= '9'; })) continue;
        numbered.emplace_back(std::stoi(std::string(index)), &row->second);
    }
    // The map orders keys as text, with "camp:10" before "camp:2"; sorting by the parsed number
    // puts 2 before 10.
    std::ranges::sort(numbered);
    return numbered;
}

}  // namespace

std::vector<const Dialogue::Line*> Dialogue::LinesOf(std::string_view conversationLabel) {
    std::vector<const Line*> lines;
    // The pointers stay valid because the table is static and does not change after loading.
    for (const auto& [index, line] : Numbered(conversationLabel)) lines.push_back(line);
    return lines;
}

int Dialogue::FirstIndexOf(std::string_view conversationLabel) {
    const auto numbered = Numbered(conversationLabel);
    return numbered.empty() ? 0 : numbered.front().first;
}

std::vector<std::string> Dialogue::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, line] : Lines().rows) keys.push_back(key);
    return keys;
}

void Dialogue::Fields(Archive& field) {
    field.Required("speakerLeft", speakerLeft);
    field.Required("speakerRight", speakerRight);
    field("speakerPosition", speakerPosition);
    field("speakerPose", speakerPose);
}

void Conversation::Fields(Archive& field) {
    field.Required("conversationLabel", conversationLabel);
    field("milestoneToComplete", milestoneToComplete);
    field("prereqMilestones", prereqMilestones);
    field("prereqQuests", prereqQuests);
    field("exclusionMilestone", exclusionMilestone);
    field("dialogue", dialogue);
}

// The prerequisites must all be complete, and a completed exclusion milestone rules the
// conversation out.
bool Conversation::IsReady() const {
    const CardAdventureState& adventure = *App::CurCardAdventure();
    return All(prereqQuests, [&](const QuestData* quest) { return adventure.questLog->QuestIsCompleted(quest->id); }) &&
           adventure.milestones->AllMilestonesComplete(prereqMilestones) &&
           !adventure.milestones->IsMilestoneSetAndComplete(exclusionMilestone);
}

// Fields is not virtual: called through a Conversation, it reads the base fields alone.
void UniqueConversation::Fields(Archive& field) {
    Conversation::Fields(field);
    field("questToStart", questToStart);
    field("questToComplete", questToComplete);
    field("nodesToUnlock", nodesToUnlock);
    field("cutsceneToStart", cutsceneToStart);
    field("travelToHub", travelToHub);
}

bool UniqueConversation::IsReady() const {
    const QuestLog& quests = *App::CurCardAdventure()->questLog;
    // The quest to complete must be in the log and ready to turn in. The quest to start must not
    // be completed, though it may be under way.
    if (questToComplete && !(questToComplete->ReadyToTurnIn() && quests.HasQuest(questToComplete->id))) return false;
    if (questToStart && quests.QuestIsCompleted(questToStart->id)) return false;
    return Conversation::IsReady();
}

}  // namespace Tessal
