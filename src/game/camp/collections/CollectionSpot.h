#pragma once

#include <string>
#include <vector>

#include "engine/View.h"
#include "game/core/Forward.h"

namespace Tessal {

class CollectableSkeleton;
class CollectionData;

/// Where the camp shows the first active collectable of one collection. A tap opens the collection's menu. Its Script
/// goes in a TapArea of the camp's World.
class CollectionSpot : public Component {
public:
    void SetCollectables();
    void OpenCollections();
    void SetRenderVisible(bool visible);
    void SetBasic(const std::vector<int>& collectables);
    void SetSkeleton(const std::vector<int>& collectables);

    bool IsHidden() const { return hidden; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnRelease();
    /// Null when the collection does not list it.
    const CollectableLootData* FindCollectable(int id) const;

    Setting<const CollectionData*> collectionData{this, "collectionData"};
    /// Pictures, unless the spot shows a skeleton.
    Widgets<SceneObject> renderers{this, "renderers"};
    Setting<std::string> collectionMenuTemplate{this, "collectionMenuTemplate", "CollectionMenu"};
    Link<CollectableSkeleton> collectableSkeleton{this, "collectableSkeleton", Optional};
    /// In world units: a larger move of the camera while pressed was a drag of the camp.
    Setting<float> distanceThreshold{this, "distanceThreshold", 0.15f};

    Vec2 mouseDownCameraPos;
    bool hidden = false;
};

}  // namespace Tessal
