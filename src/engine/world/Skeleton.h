#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Rig.h"
#include "engine/scene/SceneObject.h"

namespace Tessal {

/// A `Skeleton`: a figure on a rig, in the world or in the interface. Its position is the figure's feet. It moves on
/// game time, and stands still while it is inactive.
class Skeleton : public Widget<Skeleton> {
public:
    static constexpr const char* Mark = "rig";
    static constexpr const char* Kind = "Skeleton";
    using Widget::Widget;

    Rig GetRig() const;
    /// Starts afresh: the default skin, the rig's own slot colours, and no animation. The figure's colour stays.
    void SetRig(const Rig& rig) const;

    /// Throws when the rig has no such skin.
    void SetSkin(std::string_view skin) const;
    /// Merges them: where two fill one slot, the later in the rig's file wins. Names that the rig lacks are skipped.
    /// Like SetSkin, it shows hidden slots again, and gives every slot the rig's own colour.
    void SetSkins(const std::vector<std::string>& skins) const;

    /// Multiplies the slot's part. A slot that the rig lacks is ignored.
    void SetSlotColor(std::string_view slot, Color color) const;
    /// These throw when the rig has no such slot.
    Color SlotColor(std::string_view slot) const;
    /// Empties the slot until the skin is next set.
    void HideSlot(std::string_view slot) const;
    /// The id of the group that the slot shows; empty when it shows nothing.
    std::string SlotPart(std::string_view slot) const;

    /// Multiplies the whole figure, alpha included.
    Color GetColor() const;
    void SetColor(Color color) const;
    Tween ColorTo(Color color, float duration) const;

    /// Starts the animation from its beginning, even if it is the current one, with a short cross-fade. One that does
    /// not loop holds its last pose. `onComplete` runs at its end, or at the end of every loop, but not once another
    /// animation has replaced it. Throws when the rig has no such animation.
    ///
    ///     figure.Play("hit", false, Callback(this, &Runner::SetIdle));
    void Play(std::string_view animation, bool loop, Callback onComplete = {}) const;
    /// Under a cover a figure holds where it is, and its callbacks wait with it; this one, whose end a flow in sight
    /// waits on, goes on.
    void RunsUnderCover() const;
    /// The last one played, also after it has ended; empty before the first.
    std::string CurrentAnimation() const;

    /// Around the figure at rest in its present skin, from its feet, with its own scale applied and y up. In world
    /// units inside a World, and in design units elsewhere.
    Rect Bounds() const;
};

}  // namespace Tessal
