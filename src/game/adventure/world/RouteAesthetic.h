#pragma once

#include <vector>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/Sound.h"
#include "game/adventure/run/RouteNodeState.h"

namespace Tessal {

struct NodeAppearance {
    void Fields(Archive& field);

    Sprite sceneSprite;
};

/// How a route's map looks and sounds.
class RouteAesthetic : public Definition {
public:
    void Fields(Archive& field) override;
    void Check() const override;

    /// One of the type's, at random. Throws for None and Camp, and for a type that has none.
    const NodeAppearance& GetNodeAppearance(RouteNodeState::Type type) const;

    Sprite background;
    Sound bgmMap;
    std::vector<NodeAppearance> enemyNodeAppearance;
    std::vector<NodeAppearance> championNodeAppearance;
    std::vector<NodeAppearance> bossNodeAppearance;
    std::vector<NodeAppearance> eventNodeAppearance;
    std::vector<NodeAppearance> treasureNodeAppearance;
    std::vector<NodeAppearance> restNodeAppearance;
    std::vector<NodeAppearance> hubNodeAppearance;
    std::vector<NodeAppearance> landmarkNodeAppearance;
    std::vector<NodeAppearance> questNodeAppearance;
    std::vector<NodeAppearance> routeNodeAppearance;
    std::vector<NodeAppearance> materialsNodeAppearance;
    std::vector<NodeAppearance> animalNodeAppearance;

private:
    const std::vector<NodeAppearance>& Appearances(RouteNodeState::Type type) const;
};

}  // namespace Tessal
