/*
 * Opens the reward banner, the gathering game or the crafting bench straight from a script. Each
 * handler first calls session.Start(), then puts its screen under App::OverlayParent(). For the
 * banner, the first argument picks the page: the fixed words are tried first, then the definitions
 * of that name, and last plain loot.
 */
#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/adventure/gathering/GatheringEncounter.h"
#include "game/adventure/world/HubData.h"
#include "game/adventure/world/OmenData.h"
#include "game/adventure/world/RouteData.h"
#include "game/camp/crafting/CraftingMenu.h"
#include "game/core/App.h"
#include "game/platform/avatar/GearOption.h"
#include "game/platform/challenges/ChallengeManager.h"
#include "game/state/loot/BoosterPackData.h"
#include "game/state/loot/LootData.h"
#include "game/state/loot/QuickDrawAbility.h"

namespace Tessal::Drive {
namespace {

// A BannerScreen method that takes one definition. Its parameter type tells QueueNamed which kind
// to look up, so callers need not spell out T.
template <class T>
using PageOf = void (BannerScreen::*)(const T*);

template <class T>
bool QueueNamed(BannerScreen& banner, const std::string& name, PageOf<T> add) {
    const T* definition = Definitions::Find<T>(name);
    if (definition) (banner.*add)(definition);
    return definition != nullptr;
}

/// Queues the page for the definition of that name, if one has a page of its own.
bool QueuePrize(BannerScreen& banner, const std::string& name) {
    // The chain stops at the first kind that knows the name, so at most one page is queued, and
    // the order decides when two kinds share a name.
    return QueueNamed(banner, name, &BannerScreen::AddGotCosmeticContent) ||
           QueueNamed(banner, name, &BannerScreen::AddGotQuickDrawContent) ||
           QueueNamed(banner, name, &BannerScreen::AddGotOmenContent) ||
           QueueNamed(banner, name, &BannerScreen::AddFoundPathContent) ||
           QueueNamed(banner, name, &BannerScreen::AddFoundHubContent) ||
           QueueNamed(banner, name, &BannerScreen::AddNewBoosterPackContent);
}

void OpenBanner(Session& session, const Arguments& args) {
    session.Start();
    const Ref<BannerScreen> banner = BannerScreen::Open(App::OverlayParent());
    const std::string& page = args[0];
    if (page == "victory" || page == "defeat") {
        // "victory 50 NAME" shows 50 experience and two pieces of loot: 12 gold and one NAME.
        std::vector<LootInstance> loot{LootInstance::GoldInstance(12)};
        if (args.Has(2)) loot.emplace_back(&Definitions::Get<LootData>(args[2]), 1);
        banner->AddBattleExpContent(page == "victory", args.Integer(1, 0), loot);
    } else if (page == "rank") {
        const ChallengeManager& ranks = *App::challengeManager;
        banner->AddChallengeRankUpContent(ranks.GetPrevRank(args.Integer(1, 1)), ranks.GetRankById(args.Integer(1, 1)));
    } else if (page == "story") {
        banner->AddStoryModeCompleteContent();
    } else if (!QueuePrize(*banner, page)) {
        // Last resort: the page word is itself the loot's name and the number its quantity, 1 when
        // left out.
        banner->AddGotItemContent({{&Definitions::Get<LootData>(page), args.Integer(1, 1)}}, true, true);
    }
    // Comes after the branches, since they only add the content that this starts.
    banner->StartContent();
}

void OpenGathering(Session& session, const Arguments& args) {
    session.Start();
    const auto type = ParseEnum<GatheringType>(args[0]);
    // An unknown name gives an empty type, which must not reach the dereference below.
    if (!type) Fail("There is no gathering type {}", args[0]);
    Instantiate<GatheringEncounter>(App::OverlayParent())->Initialize(*type, {"places/woods/scene"}, {});
}

void OpenCrafting(Session& session, const Arguments&) {
    session.Start();
    Instantiate<CraftingMenu>(App::OverlayParent())->Initialize();
}

const Command commands[] = {
    {"gathering TYPE", "Opens the gathering game: Tree, Ore, DarkTree...", OpenGathering},
    {"crafting", "Opens the crafting bench", OpenCrafting},
    {"banner PAGE [NUMBER] [LOOT]",
     "Opens the reward banner: victory or defeat (with that experience, and loot beside the gold), rank, story, or a "
     "prize's name",
     OpenBanner},
};

}  // namespace
}  // namespace Tessal::Drive
