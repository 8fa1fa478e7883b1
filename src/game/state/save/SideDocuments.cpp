/*
 * Sends a feedback entry, a question error report and a hub's copy of the avatar straight to the
 * cloud store. The methods take their fields from the records in memory and from the current
 * session, so those records must be loaded before a call. They neither read nor set the save
 * flags, and DisableSaving does not hold them back.
 */
#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Log.h"
#include "base/Math.h"
#include "cloud/DocumentStore.h"
#include "game/core/App.h"
#include "game/core/helpers/Extensions.h"
#include "game/core/services/Analytics.h"
#include "game/core/services/RemoteConfig.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/progress/EducationState.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/state/save/Database.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {

// The documents that SaveData writes at once, without the save timer.

namespace {

constexpr std::string_view DateFormat = "yyyy-MM-dd HH:mm:ss";

// Scaling by 100 a second time before rounding keeps two decimals: 0.12346 becomes 1234.6, then
// 1235, then 12.35%. Zero gives "None", which also stands for having no current state.
std::string PercentText(float fraction) {
    if (fraction == 0) return "None";
    return fmt::format("{}%", RoundToInt(static_cast<double>(fraction * 100) * 100) / 100.0);
}

}  // namespace

void SaveData::SaveFeedback(int ratingId, std::string_view feedback, bool forceSave) const {
    if (App::IsDebugBuild() && !forceSave) return;
    // The rating is both a field and the last name in the path, so ratingId 4 goes to the
    // collection ending in "/5".
    const int rating = ratingId + 1;
    const DateTime now = DateTime::Now();
    App::db->DocumentStore()
        .Collection(fmt::format("feedback_monthly/{}/{}", now.Format("yyyy-MM"), rating))
        .Add({{"rating", rating},
              {"date", now.Format(DateFormat)},
              {"userId", App::UserId()},
              {"feedback", feedback},
              {"level", App::AdventurerLevel()},
              {"languageId", edu->curLanguagePairId},
              {"percentCorrect", PercentText(edu->curState ? edu->curState->PercentCorrect() : 0)},
              {"timestamp", FieldValue::ServerTimestamp()}});
}

void SaveData::SaveQuestionError(int questionId, std::string_view message) const {
    const LanguagePairData* pair = edu->CurLanguagePairData();
    // The event is logged before the remote switch is read, so it goes out even when the cloud
    // report is turned off.
    Analytics::LogEventDetailed("questionError", {{"tag", EnumName(pair->targetLanguage)}, {"thingId", questionId}});
    if (!App::remoteConfig->GetBool("save_feedback_to_cloud")) return;

    const DateTime now = DateTime::Now();
    try {
        App::db->DocumentStore()
            .Document(fmt::format("question_errors_monthly/{}/{}/{}/{}/{}", now.Format("yyyy-MM"),
                                  pair->CurriculumKey(), questionId, now.Format("yyyy-MM-dd"), App::UserId()))
            .Set({{"date", now.Format(DateFormat)},
                  {"message", message},
                  {"languageId", edu->curLanguagePairId},
                  {"timestamp", FieldValue::ServerTimestamp()}});
    } catch (const std::exception&) {
        // The failure is logged and goes no further, so the caller is not told that the report was
        // lost.
        std::string messages;
        for (const auto& error : Extensions::GetInnerExceptions(std::current_exception())) {
            messages += Log::Describe(error);
        }
        Log::Error("Crash saving question. error: {}", messages);
    }
}

void SaveData::SaveAvatarAtHub(int hubId) const {
    // The id names the document as well as filling a field, so a player has one entry per hub.
    const std::string userId = App::UserId();
    App::db->HubStateDoc(hubId).Collection("players").Document(userId).Set(
        {{"id", userId},
         {"avatar", user->avatar->GetSaveState()},
         {"nickname", user->Nickname()},
         {"timestamp", FieldValue::ServerTimestamp()}});
}

}  // namespace Tessal
