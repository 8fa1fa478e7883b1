/*
 * Generates runs for every goal of every authored route and checks them against the rules for the
 * order of nodes. Spell turns a run into a short word, Faults walks its nodes and names the first
 * broken rule, and the main test gathers the words to show that the wanted shapes do occur.
 * WithEvents gives each route one version with an event pool and one without, because the pool
 * decides whether events may come between battles. The other tests cover weighted draws and the
 * checks that refuse a spoiled route or look.
 */
#include <functional>
#include <map>

#include "base/Enum.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/adventure/events/EventListData.h"
#include "game/adventure/run/RouteNodeState.h"
#include "game/adventure/world/RouteAesthetic.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/enemies/EnemyData.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using Type = RouteNodeType;
using Nodes = std::vector<std::shared_ptr<RouteNodeState>>;

/// One letter a node: B battle, C champion, X boss, E event, M materials, R rest, T treasure, P path.
std::string Spell(const Nodes& nodes) {
    // A type without a letter, such as Landmark, makes the lookup throw, so an unexpected node
    // cannot slip into a word unseen.
    static const std::map<Type, char> letters{
        {Type::Enemy, 'B'}, {Type::Champion, 'C'}, {Type::Boss, 'X'}, {Type::Event, 'E'}, {Type::Materials, 'M'},
        {Type::Rest, 'R'},  {Type::Treasure, 'T'}, {Type::Path, 'P'}, {Type::Hub, 'H'},   {Type::Animal, 'A'}};
    std::string word;
    for (const auto& node : nodes) word += letters.at(node->type);
    return word;
}

class RouteGenerationTest : public StoryTest {
protected:
    /// The same route, with an event pool or without one.
    RouteData WithEvents(const RouteData& route, bool events) {
        // The copy points to the fixture's own pool, so it must not outlive the test. The authored
        // route stays as it is.
        RouteData copy = route;
        copy.eventList = events ? &pool : nullptr;
        return copy;
    }

    /// Returns what is wrong with a run generated for `goal`, or nothing.
    static std::string Faults(const RouteData& route, const RouteGoalData& goal, const Nodes& nodes) {
        // Each message starts with the run's word, so a failure shows the whole order of nodes at
        // once. The list must hold at least one node, as the last one is read below.
        const std::string word = Spell(nodes);
        const auto fault = [&](std::string_view what) {
            return fmt::format("{} ({}, goal {}): {}", word, route.name, goal.id, what);
        };
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
            if (nodes[i]->id != i) return fault("the ids do not count from 0");
        }
        if (nodes.back()->type != goal.nodeType) return fault("the last node is not the goal's");
        if (nodes.size() > 12) return fault("more than 12 nodes");

        // Such a run is one fight against the goal's own enemy and then the goal. It returns here
        // because the counting below expects ordinary battles.
        if (goal.IsVeryShort()) {
            const Type battle = goal.enemy->IsBoss() ? Type::Boss : Type::Champion;
            if (nodes.size() != 2 || nodes[0]->type != battle) return fault("not a lone champion or boss");
            if (nodes[0]->contentIds != std::vector{goal.enemy->id}) return fault("not the goal's enemy");
            return {};
        }

        const int battles = RouteData::GetNumBattleNodes(goal.length);
        const bool big = battles > 3;
        int battle = 0;
        int sinceEvent = 0;
        int sinceRest = 0;
        int events = 0;
        size_t at = 0;
        // Stops before the final node, whose type was checked above. For BBMRBM: the 2nd battle
        // brings both counters to 2, M resets the first and R the second, the 3rd battle is the
        // last and asks for nothing, and the final M is the goal.
        while (at + 1 < nodes.size()) {
            const RouteNodeState& node = *nodes[at++];
            if (node.type != Type::Enemy) return fault("a battle is missing");
            if (node.contentIds.empty() || node.contentIds.size() > 2) return fault("a battle without 1 or 2 enemies");
            for (const int enemyId : node.contentIds) {
                if (!Any(route.enemies, [&](const EnemyEncounter& entry) { return entry.enemy->id == enemyId; }))
                    return fault("an enemy from outside the route's table");
            }
            ++battle;
            const bool last = battle == battles;
            // Gives None once only the goal is left, so a goal that is itself an event or a rest
            // is never taken for a stop between battles.
            const auto next = [&] { return at + 1 < nodes.size() ? nodes[at]->type : Type::None; };
            // A run of more than 3 battles may have an event right after the first. It leaves
            // sinceEvent alone, so the 2nd battle still asks for its stop: BEBM.
            if (battle == 1 && big && route.eventList && next() == Type::Event) {
                ++at;
                ++events;
            }
            if (++sinceEvent >= 2 && !last) {
                const Type type = next();
                if (type != Type::Materials && type != Type::Event)
                    return fault("no event or materials after a 2nd battle");
                if (type == Type::Event && (!big || !route.eventList)) return fault("an event where none may be");
                // An event that came after the first battle is already counted, so a second one
                // here brings the total to 2 and fails the check at the end.
                events += type == Type::Event;
                ++at;
                sinceEvent = 0;
            }
            // A rest may come after two battles and must come after three. Without one after the
            // 2nd battle the counter stays at 2, the 3rd battle makes it 3, and a missing rest is
            // then a fault unless that battle was the last.
            if (++sinceRest >= 2 && !last) {
                if (next() == Type::Rest) {
                    ++at;
                    sinceRest = 0;
                } else if (sinceRest > 2) {
                    return fault("no rest after a 3rd battle");
                } else {
                    sinceRest = 2;
                }
            }
        }
        if (battle != battles) return fault("the wrong number of battles");
        if (events > 1) return fault("more than one event");
        return {};
    }

    // A single option is enough, since the rules ask only whether a route has a pool.
    EventListData pool = [] {
        EventListData list;
        list.eventOptions = {{.eventTemplate = "AnyEvent"}};
        return list;
    }();
};

TEST_F(RouteGenerationTest, EveryGoalOfEveryRouteKeepsTheRulesOverManySeeds) {
    std::map<std::string, std::set<std::string>> shapes;
    for (const RouteData* authored : Definitions::All<RouteData>()) {
        for (const RouteData& route : {WithEvents(*authored, false), WithEvents(*authored, true)}) {
            for (const RouteGoalData& goal : route.goals) {
                for (std::uint64_t seed = 1; seed <= 300; ++seed) {
                    // Seeding before every run makes each one repeatable by its seed alone,
                    // whatever was drawn before it.
                    Random::Seed(seed);
                    const Nodes nodes = route.GenerateNodes(goal.id);
                    const std::string fault = Faults(route, goal, nodes);
                    ASSERT_EQ(fault, "");
                    // Grouped by the goal's length and by whether the route has a pool, with keys
                    // such as "Medium" and "Medium+events". A set keeps each word once, however
                    // many seeds lead to it.
                    shapes[fmt::format("{}{}", EnumName(goal.length), route.eventList ? "+events" : "")].insert(
                        Spell(nodes));
                }
            }
        }
    }
    // Both forms of a short run occur, and a long run with events can start with one.
    EXPECT_THAT(shapes["Short"], testing::IsSupersetOf({"BBMBM", "BBMRBM"}));
    EXPECT_THAT(shapes["Medium+events"], testing::Contains(testing::StartsWith("BEBM")));
    EXPECT_THAT(shapes["Long+events"], testing::Contains(testing::StartsWith("BEBM")));
    // Without a pool, only a quest's own event can come, and only as the final node.
    EXPECT_THAT(shapes["Medium"], testing::Each(testing::Not(testing::ContainsRegex("E."))));
}

TEST_F(RouteGenerationTest, WeightedDrawsTakeTheFirstEntryWhoseRunningSumReachesTheDraw) {
    const auto& enemies = Definitions::All<EnemyData>();
    // The weights 1 and 3 add up to 4, so the first entry should win a quarter of the 2,000 draws,
    // 500. Chance alone spreads that by about 19, so 80 either way is a wide margin.
    const std::vector<EnemyEncounter> table{{enemies[0], 1}, {enemies[1], 3}};
    int first = 0;
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        Random::Seed(seed);
        first += RouteData::SelectEncounter(table).enemy == enemies[0];
    }
    EXPECT_NEAR(first, 500, 80);
}

TEST_F(RouteGenerationTest, ARouteThatBreaksAGoalRuleIsRefused) {
    // Spoils a fresh copy and returns the message of the refusal, or nothing if the route is
    // accepted. Each case thus breaks one thing and cannot disturb the next.
    const auto refusal = [](const std::function<void(RouteData&)>& spoil) -> std::string {
        RouteData copy = Definitions::Get<RouteData>("rosewood-way");
        spoil(copy);
        try {
            copy.Check();
        } catch (const FormatError& error) {
            return error.what();
        }
        return "";
    };
    const auto& boss = Definitions::Get<EnemyData>("odys");
    const auto& otherRoute = Definitions::Get<RouteData>("the-hollow");
    using testing::HasSubstr;
    using enum RouteNodeType;
    // The untouched route must pass, or the refusals below could come from a fault that it had all
    // along.
    EXPECT_EQ(refusal([](RouteData&) {}), "");
    EXPECT_THAT(refusal([](RouteData& route) { route.goals[0].nodeType = Boss; }), HasSubstr("cannot end in a Boss"));
    EXPECT_THAT(refusal([](RouteData& route) { route.goals[0].nodeType = Landmark; }), HasSubstr("cannot end in"));
    EXPECT_THAT(refusal([](RouteData& route) { route.goals[0].nodeType = Hub; }), HasSubstr("has no quest"));
    // An enemy belongs to a VeryShort goal and to no other. The first case gives one to a goal of
    // another length, the second takes it from a goal that needs it.
    EXPECT_THAT(refusal([&](RouteData& route) { route.goals[1].enemy = &boss; }), HasSubstr("VeryShort"));
    EXPECT_THAT(refusal([](RouteData& route) { route.goals[2].enemy = nullptr; }), HasSubstr("VeryShort"));
    EXPECT_THAT(refusal([&](RouteData& route) { route.enemies[0].enemy = &boss; }), HasSubstr("champions and bosses"));
    EXPECT_THAT(refusal([&](RouteData& route) {
                    route.goals[0].nodeType = Path;
                    route.goals[0].routeToUnlock = &otherRoute;
                }),
                HasSubstr("closes it"));
    // Each of the two goals gets a milestone as well, so that the previous rule is met and the
    // refusal can only come from there being two Path goals.
    EXPECT_THAT(refusal([&](RouteData& route) {
                    for (const int i : {0, 1}) {
                        route.goals[i].nodeType = Path;
                        route.goals[i].routeToUnlock = &otherRoute;
                        route.goals[i].milestoneToComplete = Milestones::Milestone::KeyItemFound;
                    }
                }),
                HasSubstr("one Path goal at most"));
    // At least one goal must be free of conditions. Here all of them wait for a milestone, so a
    // new player would have nothing to choose.
    EXPECT_THAT(refusal([](RouteData& route) {
                    for (RouteGoalData& goal : route.goals) goal.milestonePrereq = Milestones::Milestone::RouteComplete;
                }),
                HasSubstr("always open"));
    EXPECT_THAT(refusal([](RouteData& route) { route.battleBackgrounds.clear(); }), HasSubstr("battle background"));
    EXPECT_THAT(refusal([](RouteData& route) { route.gatheringTypes[0].type = static_cast<GatheringType>(9); }),
                HasSubstr("no gathering game"));

    // A look that lacks the picture of a kind of node that a run can hold.
    RouteAesthetic look = *Definitions::Get<RouteData>("rosewood-way").aesthetic;
    // The copied look passes before its champion pictures are removed, which ties the refusal to
    // their absence.
    EXPECT_NO_THROW(look.Check());
    look.championNodeAppearance.clear();
    EXPECT_THROW(look.Check(), FormatError);
}

}  // namespace
}  // namespace Tessal
