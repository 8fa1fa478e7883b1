/*
 * Holds the ladder of ranks and tells where a star count stands on it. The constructor takes the
 * tiers from a definition, LoadStarsToAdvanceRanks overwrites their thresholds, and the lookups
 * search that same list, so the pointers they return are valid only while tiers is not rebuilt.
 * Names, previous ranks and remote thresholds all rely on rank ids that count up from 0 across the
 * tiers. Apart from this, LoadChallengeData fetches the leaderboard and announces it by event.
 */
#include "game/platform/challenges/ChallengeManager.h"

#include <array>

#include <nlohmann/json.hpp>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "cloud/Cloud.h"
#include "game/core/App.h"
#include "game/core/events/PlatformEvents.h"
#include "game/core/services/RemoteConfig.h"
#include "game/platform/challenges/ChallengeData.h"
#include "game/state/save/SaveData.h"
#include "game/state/save/UserSaveData.h"

namespace Tessal {
namespace {

constexpr int LastActiveDay = 25;
constexpr int RanksPerTier = 4;
constexpr int LegendRankId = 16;

/// The tiers with their looks, and the thresholds that hold until the remote configuration gives its own.
class ChallengeTable : public Definition {
public:
    void Fields(Archive& field) override { field.Required("tiers", tiers); }

    std::vector<ChallengeTierData> tiers;
};

void RequireKnownRank(int id, std::string_view what) {
    if (id < 0 || id > LegendRankId) throw std::logic_error(fmt::format("No rank {} for id: {}", what, id));
}

// Serves const and mutable tiers alike: decltype gives the matching pointer type, so only a
// mutable list yields a rank that can be changed. The first match wins; null means that no rank
// has the id.
template <class Tiers>
auto* FindRank(Tiers& tiers, int id) {
    decltype(tiers.front().ranks.data()) found = nullptr;
    for (auto& tier : tiers) {
        if (!found) found = FindIf(tier.ranks, [id](const ChallengeRankData& rank) { return rank.id == id; });
    }
    return found;
}

}  // namespace

TESSAL_DEFINITION(ChallengeTable);
TESSAL_COMPONENT(ChallengeManager);

ChallengeManager::ChallengeManager() : tiers(Definitions::Get<ChallengeTable>("challenge-ranks").tiers) {}

bool ChallengeManager::ChallengeActive() {
    return DateTime::UtcNow().Day() <= LastActiveDay;
}

std::string ChallengeManager::CurChallenge() {
    return DateTime::UtcNow().Format("yyyy-MM");
}

int ChallengeManager::CurStars() const {
    return App::save->user->StarsInCurChallenge();
}

const ChallengeRankData* ChallengeManager::CurRank() const {
    return GetRank(CurStars());
}

const ChallengeRankData* ChallengeManager::PrevRank() const {
    return GetPrevRank(CurRank()->id);
}

int ChallengeManager::CurStarsToAdvance() const {
    return GetStarsToAdvance(CurRank(), CurStars());
}

float ChallengeManager::CurRankPercentComplete() const {
    return GetRankPercentComplete(CurRank(), CurStars());
}

// The first threshold above the count decides, so thresholds must ascend: with 5 and 10, 4 stars
// give the first rank and 5 already the second. The last rank's 0 is never above a count of zero
// or more, so that rank is reached by falling out of the loops.
const ChallengeRankData* ChallengeManager::GetRank(int numStars) const {
    for (const ChallengeTierData& tier : tiers) {
        for (const ChallengeRankData& rank : tier.ranks) {
            if (numStars < rank.starsToAdvance) return &rank;
        }
    }
    return &tiers.back().ranks.back();
}

const ChallengeRankData* ChallengeManager::GetRankById(int id) const {
    return FindRank(tiers, id);
}

// For the first rank, id 0, this looks up -1, which matches nothing and gives null.
const ChallengeRankData* ChallengeManager::GetPrevRank(int curRankId) const {
    return GetRankById(curRankId - 1);
}

int ChallengeManager::GetStarsToAdvance(const ChallengeRankData* curRank, int curStars) const {
    return curRank->starsToAdvance - curStars;
}

float ChallengeManager::GetRankPercentComplete(const ChallengeRankData* curRank, int curStars) const {
    const ChallengeRankData* previous = GetPrevRank(curRank->id);
    // Progress is measured within the rank: between thresholds 10 and 20, 15 stars give 5 / 10 =
    // 0.5. The first rank starts from 0.
    const int low = previous ? previous->starsToAdvance : 0;
    return static_cast<float>(curStars - low) / static_cast<float>(curRank->starsToAdvance - low);
}

void ChallengeManager::LoadStarsToAdvanceRanks() {
    const std::string text = App::remoteConfig->GetString("stars_to_advance_ranks");
    // Set before parsing, so that a crash report about a bad number carries the whole text.
    App::cloud->telemetry.SetCrashKey("starString", text);
    int id = 0;
    for (const std::string& piece : Strings::Split(text, ",")) {
        const auto stars = Strings::ParseInt(piece);
        if (!stars) throw FormatError(fmt::format("stars_to_advance_ranks: \"{}\" is not a whole number", piece));
        // The position in the text is the rank id: "5,10,20" sets ranks 0, 1 and 2. Surplus
        // numbers match no rank and are dropped, and ranks beyond the text keep their thresholds.
        if (ChallengeRankData* rank = FindRank(tiers, id++)) rank->starsToAdvance = *stars;
    }
}

Task<> ChallengeManager::LoadChallengeData() {
    Json result;
    try {
        result = co_await App::functions->Call("challenges-getPlayerLeaderboardV2", {{"offset", 0}});
    } catch (const CloudError& error) {
        // The earlier leaderboard stays in challengeData, and no event is fired.
        Log::Error("Load Leaderboard faulted. Error code: {}", ToString(error.Code()));
        co_return;
    }
    std::shared_ptr<ChallengeData> received;
    // The reply is a JSON string that itself holds JSON text, hence the two steps of reading.
    ReadJsonText(JsonReader(result, "the leaderboard").String(), received, "the leaderboard");
    // Stored before the event, so that listeners find the new leaderboard here too.
    challengeData = received;
    PlatformEvents::FireChallengeDataLoaded(received);
}

void ChallengeRankData::Fields(Archive& field) {
    field.Required("id", id);
    field("starsToAdvance", starsToAdvance);
}

const ChallengeTierData* ChallengeRankData::Tier() const {
    return FindIf(App::challengeManager->tiers, [this](const ChallengeTierData& tier) {
        return Any(tier.ranks, [this](const ChallengeRankData& rank) { return rank.id == id; });
    });
}

std::string ChallengeRankData::RankTier() const {
    RequireKnownRank(id, "name");
    // Whole division picks the tier: id 6 gives 1, Silver, and id 16 gives 4, Legend.
    return EnumName(static_cast<ChallengeManager::Tier>(id / RanksPerTier));
}

std::string ChallengeRankData::RankNumber() const {
    static constexpr std::array Numerals{"I", "II", "III", "IV"};
    RequireKnownRank(id, "number");
    // Id 6 leaves remainder 2 and reads "III". Id 16 would leave 0 and read "I", so it is handled
    // apart.
    return id == LegendRankId ? "MAX" : Numerals[id % RanksPerTier];
}

std::string ChallengeRankData::RankName() const {
    const std::string tier = RankTier();
    return id == LegendRankId ? tier : tier + " " + RankNumber();
}

void ChallengeTierData::Fields(Archive& field) {
    field.Required("tier", tier);
    field.Required("badgeSprite", badgeSprite);
    field.Required("lightColor", lightColor);
    field.Required("darkColor", darkColor);
    field.Required("ranks", ranks);
}

}  // namespace Tessal
