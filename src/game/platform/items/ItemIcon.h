#pragma once

#include "base/Task.h"
#include "engine/widgets/Image.h"

namespace Tessal {

class BaseItemData;

/// A field that shows an item's icon, which is loaded on demand, and lets go of exactly the hold that it took.
class ItemIcon : public Tracked {
public:
    ItemIcon(Component* owner, std::string_view name) : image(owner, name) {}
    ItemIcon(const ItemIcon&) = delete;
    ~ItemIcon() { Release(); }

    /// The picture is invisible until the icon has loaded, and stays so if that fails.
    void Show(const BaseItemData* item);
    /// Something else in its place.
    void Show(const Sprite& sprite, Color tint = {});

private:
    static Task<> Fetch(ItemIcon* icon, Owner request, const BaseItemData* item);
    void Release();

    Image image;
    std::string heldKey;
};

}  // namespace Tessal
