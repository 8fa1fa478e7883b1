/*
 * Loads a route's background, map music and node pictures, and hands out a picture for a given
 * node type. Fields fills one list per type, Check insists on at least one picture for the types a
 * run can hold, and GetNodeAppearance draws from those same lists. Check and the draw share the
 * private lookup Appearances, so the list that was checked is the list drawn from.
 */
#include "game/adventure/world/RouteAesthetic.h"

#include <stdexcept>

#include "base/Random.h"

namespace Tessal {

TESSAL_DEFINITION(RouteAesthetic);

void NodeAppearance::Fields(Archive& field) {
    field.Required("sceneSprite", sceneSprite);
}

void RouteAesthetic::Fields(Archive& field) {
    field.Required("background", background);
    field.Required("bgmMap", bgmMap);
    field("enemyNodeAppearance", enemyNodeAppearance);
    field("championNodeAppearance", championNodeAppearance);
    field("bossNodeAppearance", bossNodeAppearance);
    field("eventNodeAppearance", eventNodeAppearance);
    field("treasureNodeAppearance", treasureNodeAppearance);
    field("restNodeAppearance", restNodeAppearance);
    field("hubNodeAppearance", hubNodeAppearance);
    field("landmarkNodeAppearance", landmarkNodeAppearance);
    field("questNodeAppearance", questNodeAppearance);
    field("routeNodeAppearance", routeNodeAppearance);
    field("materialsNodeAppearance", materialsNodeAppearance);
    field("animalNodeAppearance", animalNodeAppearance);
}

void RouteAesthetic::Check() const {
    // Every kind of node that a run can hold, which the map draws with one of these pictures.
    using enum RouteNodeType;
    // Landmark and Quest are left out, so a look may leave those two lists empty. A type added
    // here also needs its case in Appearances, or the lookup throws before Require can report it.
    for (const RouteNodeType type : {Enemy, Champion, Boss, Event, Treasure, Rest, Hub, Path, Materials, Animal}) {
        Require(!Appearances(type).empty(), "a look needs a picture for " + EnumName(type) + " nodes");
    }
}

const std::vector<NodeAppearance>& RouteAesthetic::Appearances(RouteNodeState::Type type) const {
    switch (type) {
        using enum RouteNodeType;
        case Enemy: return enemyNodeAppearance;
        case Champion: return championNodeAppearance;
        case Boss: return bossNodeAppearance;
        case Event: return eventNodeAppearance;
        case Treasure: return treasureNodeAppearance;
        case Rest: return restNodeAppearance;
        case Hub: return hubNodeAppearance;
        case Landmark: return landmarkNodeAppearance;
        case Quest: return questNodeAppearance;
        // The one case whose names differ: Path nodes take their pictures from the list called
        // route.
        case Path: return routeNodeAppearance;
        case Materials: return materialsNodeAppearance;
        case Animal: return animalNodeAppearance;
        default: throw std::out_of_range("No appearance for node type: " + EnumName(type));
    }
}

// Draws anew at each call, so a caller that wants a node to keep its picture has to hold on to the
// result.
const NodeAppearance& RouteAesthetic::GetNodeAppearance(RouteNodeState::Type type) const {
    return Random::Pick(Appearances(type));
}

}  // namespace Tessal
