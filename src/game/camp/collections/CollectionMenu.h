#pragma once

#include "engine/View.h"
#include "game/core/Forward.h"

namespace Tessal {

class CollectionData;

/// Every collectable of one collection, owned or not; choosing an owned one shows it at the camp.
class CollectionMenu : public Component {
public:
    void Initialize(const CollectionData* collectionData);
    void Close();

private:
    void OnCreate() override;

    CanvasGroup cg{this, "cg"};
    Text collectionName{this, "collectionName"};
    Setting<std::string> collectableTemplate{this, "collectableTemplate", "Collectable"};
    SceneObject collectablesParent{this, "collectablesParent"};
    Button closeButton{this, "closeButton"};
};

/// One entry of a collection's menu.
class Collectable : public Component {
public:
    void Initialize(const CollectableLootData* collectableData);
    void Select();
    void RefreshState();
    void SetLocked();
    /// Whether the camp shows it.
    bool IsActive() const;

    const CollectableLootData* data = nullptr;

private:
    void OnCreate() override;

    Image image{this, "image"};
    SceneObject selectedImage{this, "selectedImage"};
    CanvasGroup cg{this, "cg"};
    Button button{this, "button"};
    Text nameText{this, "nameText", Optional};
};

}  // namespace Tessal
