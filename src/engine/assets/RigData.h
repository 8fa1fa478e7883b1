#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Math.h"
#include "engine/time/Ease.h"

namespace Tessal {

/// A rig's file, merged with its body plan and checked. Bones, slots and parts refer to each other by their places in
/// these lists. As on the sheets, y points down.
struct RigData {
    static constexpr int None = -1;

    struct Bone {
        std::string name;
        int parent = None;
        Vec2 pivot;
    };

    struct Part {
        /// The sheet's path.
        std::string sheet;
        std::string id;
    };

    struct Slot {
        std::string name;
        int bone = None;
        Color color;
        /// What it shows where the skin gives it nothing.
        int part = None;
    };

    struct Skin {
        std::string name;
        /// Slots, each with its part.
        std::vector<std::pair<int, int>> parts;
    };

    struct Key {
        float time = 0;
        /// A rotation or an alpha uses only x.
        Vec2 value;
        Ease ease = Ease::InOutSine;
    };

    struct Track {
        enum class Kind { Rotate, Move, Scale, Alpha };

        Kind kind = Kind::Rotate;
        /// The slot for an alpha, and otherwise the bone.
        int target = 0;
        /// At least one, in the order of their times.
        std::vector<Key> keys;
    };

    struct Animation {
        float duration = 0;
        std::vector<Track> tracks;
    };

    /// Throws a FormatError that names the file and the field. Any thread may call this.
    static std::shared_ptr<const RigData> Read(const std::string& name);
    /// These are for the main thread. Find gives null for a rig that has not been remembered; Remember gives the first
    /// that was under its name.
    static std::shared_ptr<const RigData> Find(std::string_view name);
    static std::shared_ptr<const RigData> Remember(std::shared_ptr<const RigData> rig);

    /// None when there is no such thing.
    int FindBone(std::string_view bone) const;
    int FindSlot(std::string_view slot) const;
    int FindSkin(std::string_view skin) const;
    /// These throw an error that names the rig when there is no such thing.
    int GetSlot(std::string_view slot) const;
    const Animation& GetAnimation(std::string_view animation) const;

    std::string name;
    std::vector<Bone> bones;
    /// The places of the bones, parents first.
    std::vector<int> boneOrder;
    /// Back to front.
    std::vector<Slot> slots;
    std::vector<Part> parts;
    std::vector<Skin> skins;
    std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace Tessal
