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
    for (const RouteNodeType type : {Enemy, Champion, Boss, Event, Treasure, Rest, Hub, Path, Materials, Animal}) {
        try {
            GetNodeAppearance(type);
        } catch (const std::out_of_range&) {
            Require(false, "a look needs a picture for " + EnumName(type) + " nodes");
        }
    }
}

const NodeAppearance& RouteAesthetic::GetNodeAppearance(RouteNodeState::Type type) const {
    switch (type) {
        using enum RouteNodeType;
        case Enemy: return Random::Pick(enemyNodeAppearance);
        case Champion: return Random::Pick(championNodeAppearance);
        case Boss: return Random::Pick(bossNodeAppearance);
        case Event: return Random::Pick(eventNodeAppearance);
        case Treasure: return Random::Pick(treasureNodeAppearance);
        case Rest: return Random::Pick(restNodeAppearance);
        case Hub: return Random::Pick(hubNodeAppearance);
        case Landmark: return Random::Pick(landmarkNodeAppearance);
        case Quest: return Random::Pick(questNodeAppearance);
        case Path: return Random::Pick(routeNodeAppearance);
        case Materials: return Random::Pick(materialsNodeAppearance);
        case Animal: return Random::Pick(animalNodeAppearance);
        default: throw std::out_of_range("No appearance for node type: " + EnumName(type));
    }
}

}  // namespace Tessal
