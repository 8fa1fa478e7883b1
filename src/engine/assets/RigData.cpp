/*
 * Reads a rig's JSON file and the files it extends, and merges them into one RigData whose lists
 * refer to each other by index. RigReader walks the layers twice: first for bones, slots and
 * sheets, then for skins and animations. The split matters because a slot can still move while
 * slots are being read, and skins and animations store slot indices. Between the passes the bones
 * are ordered and the slots get their default parts. Finished rigs are kept by name in a map that
 * has no lock, so reading leaves it alone and only Find and Remember touch it.
 */
#include "engine/assets/RigData.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Archive.h"
#include "base/Files.h"
#include "base/Lists.h"
#include "engine/assets/SvgFile.h"

namespace Tessal {
namespace {

using Kind = RigData::Track::Kind;

template <class Named>
int IndexOfName(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? RigData::None : static_cast<int>(found - list.begin());
}

// An absent list counts as an empty one, so optional sections need no check where they are read.
template <class Visit>
void ForEachElement(const std::optional<JsonReader>& list, Visit visit) {
    for (std::size_t i = 0; list && i < list->Size(); ++i) visit(list->Element(i));
}

template <class Visit>
void ForEachMember(const std::optional<JsonReader>& object, Visit visit) {
    if (object) object->ForEachMember(visit);
}

// Makes a misspelt key an error at its own place, where it would otherwise be ignored without a
// word.
void AllowOnly(const JsonReader& object, std::initializer_list<std::string_view> keys) {
    object.ForEachMember([&](const std::string& key, const JsonReader& value) {
        if (!Contains(keys, key)) value.Fail("unknown key");
    });
}

JsonReader Required(const JsonReader& object, const char* key) {
    const auto member = object.Member(key);
    if (!member) object.Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

// Passes a found index through and turns None into an error at the place that used the name, so a
// lookup can be checked in the middle of an expression.
int Known(int index, const JsonReader& place, std::string_view what, std::string_view name) {
    if (index == RigData::None) place.Fail(fmt::format("there is no {} \"{}\"", what, name));
    return index;
}

// Each entry is a flat list. With two values, [0.5, 10, -4] gives the time 0.5 and the value (10,
// -4), and a fourth element would be the ease. With one value, [0.5, 90] puts 90 in x and leaves y
// alone.
std::vector<RigData::Key> ReadKeys(const JsonReader& list, std::size_t values) {
    std::vector<RigData::Key> keys;
    ForEachElement(list, [&](const JsonReader& entry) {
        if (entry.Size() != values + 1 && entry.Size() != values + 2) {
            entry.Fail(fmt::format("expected a time, {} value(s) and optionally an ease", values));
        }
        RigData::Key key{.time = entry.Element(0).As<float>(), .value = {entry.Element(1).As<float>()}};
        if (values == 2) key.value.y = entry.Element(2).As<float>();
        if (entry.Size() == values + 2) key.ease = entry.Element(values + 1).As<Ease>();
        // Equal times pass; only a step back in time fails.
        if (!keys.empty() && key.time < keys.back().time) entry.Fail("it is earlier than the key before it");
        keys.push_back(key);
    });
    if (keys.empty()) list.Fail("expected at least one key");
    return keys;
}

/// One rig's file.
struct Layer {
    explicit Layer(const std::string& name) : path(Files::InProject("assets/rigs/" + name + ".json")) {
        if (!Files::Exists(path)) throw FormatError(path + ": there is no such rig");
        try {
            json = ParseJson(Files::Read(path));
        } catch (const std::exception& error) {
            // The parser is given only the text, so the path is put in front of its message here.
            throw FormatError(path + ": " + error.what());
        }
    }

    JsonReader Root() const { return JsonReader(json, path); }
    // Replaces the last part of the layer's path: beside "rigs/creatures/boar.json", "boar.svg"
    // becomes "rigs/creatures/boar.svg". Sheets are thus found relative to the file that names
    // them, also when that file is a plan in another folder.
    std::string Beside(std::string_view file) const { return path.substr(0, path.rfind('/') + 1).append(file); }

    std::string path;
    Json json;
};

// Good for one rig: Read fills the members and then moves the rig out of them.
class RigReader {
public:
    RigData Read(const std::string& name) {
        rig.name = name;
        // Comes first, so that "default" has index 0 and exists even when no file describes it. A
        // file's own "default" replaces it in ReadSkin.
        rig.skins.push_back({.name = "default"});
        OpenLayers(name);
        for (const Layer& layer : layers) {
            const JsonReader root = layer.Root();
            ForEachElement(root.Member("bones"), [&](const JsonReader& bone) { ReadBone(bone); });
            ForEachElement(root.Member("slots"), [&](const JsonReader& slot) { ReadSlot(slot); });
            // A later layer's sheet takes the place of its plan's. Asking for the groups at once
            // reports a bad sheet at the field that names it, and fills the entry that
            // GiveSlotsTheirGroups expects.
            if (const auto file = root.Member("sheet")) GroupsOf(sheet = layer.Beside(file->String()), *file);
        }
        OrderBones();
        GiveSlotsTheirGroups();
        // Only now do the slots have their final places.
        for (const Layer& layer : layers) {
            const JsonReader root = layer.Root();
            ForEachMember(root.Member("skins"), [&](const auto& key, const auto& skin) { ReadSkin(key, skin, layer); });
            ForEachMember(root.Member("animations"), [&](const auto& key, const auto& animation) {
                // An animation replaces its plan's namesake as a whole; their tracks are not
                // merged.
                rig.animations[key] = ReadAnimation(animation);
            });
        }
        return std::move(rig);
    }

private:
    void OpenLayers(const std::string& name) {
        // The layer goes in front of the rig that extends it, so both passes run from the most
        // basic plan upwards. This reader is still in use while the recursion adds more layers,
        // which is why they are in a deque: growing it at the front leaves references to its
        // elements valid.
        const JsonReader root = layers.emplace_front(name).Root();
        AllowOnly(root, {"extends", "sheet", "bones", "slots", "skins", "animations"});
        const auto plan = root.Member("extends");
        if (!plan) return;
        // If a extends b and b extends a, the list gets b, then a, and the second visit to a fails
        // because b is already there. Without this the recursion would not end.
        if (!AddUnique(plans, plan->String())) plan->Fail("it leads round in a circle");
        try {
            OpenLayers(plan->String());
        } catch (const FormatError& error) {
            // Reports the plan's error at this file's "extends", so the message also leads to the
            // rig that asked for the plan.
            plan->Fail(error.what());
        }
    }

    int BoneNamedBy(const JsonReader& name) const {
        return Known(rig.FindBone(name.String()), name, "bone", name.String());
    }

    // Adds a bone, or amends the one of that name from an earlier entry or a plan. An amended bone
    // keeps its index and whatever the entry leaves out.
    void ReadBone(const JsonReader& entry) {
        AllowOnly(entry, {"name", "parent", "pivot"});
        const std::string name = Required(entry, "name").String();
        if (rig.FindBone(name) == RigData::None) rig.bones.push_back({.name = name});
        const int index = rig.FindBone(name);
        if (const auto pivot = entry.Member("pivot")) rig.bones[index].pivot = pivot->As<Vec2>();
        if (const auto parent = entry.Member("parent")) {
            // The parent must already be in the list, from a plan or from an earlier entry.
            const int parentIndex = BoneNamedBy(*parent);
            // Climbs from the new parent to the root. If a hangs from b, then giving b the parent
            // a visits a, then b, and fails. Since each change is checked before it is stored, the
            // bones stay free of circles and the climb ends.
            for (int above = parentIndex; above != RigData::None; above = rig.bones[above].parent) {
                if (above == index) parent->Fail("a bone cannot hang from itself");
            }
            rig.bones[index].parent = parentIndex;
        }
    }

    /// A rig may hang one of its plan's bones from a bone that it adds.
    void OrderBones() {
        const auto addChildrenOf = [&](int parent) {
            for (int bone = 0; bone < Count(rig.bones); ++bone) {
                if (rig.bones[bone].parent == parent) rig.boneOrder.push_back(bone);
            }
        };
        addChildrenOf(RigData::None);
        // The list is its own queue: it grows while the loop walks it, so each bone lands after
        // its parent. If bone 0 hangs from 2, 2 from 1, and 1 from nothing, the order becomes 1,
        // 2, 0.
        for (int done = 0; done < Count(rig.boneOrder); ++done) addChildrenOf(rig.boneOrder[done]);
    }

    // Adds a slot, or takes a known one out, amends it and puts it back. Without "before", a new
    // slot goes to the end and a known one returns to its old place.
    void ReadSlot(const JsonReader& entry) {
        AllowOnly(entry, {"name", "bone", "color", "before"});
        RigData::Slot slot{.name = Required(entry, "name").String()};
        int place = rig.FindSlot(slot.name);
        if (place == RigData::None) {
            Required(entry, "bone");
            place = Count(rig.slots);
        } else {
            slot = rig.slots[place];
            rig.slots.erase(rig.slots.begin() + place);
        }
        if (const auto bone = entry.Member("bone")) slot.bone = BoneNamedBy(*bone);
        if (const auto color = entry.Member("color")) slot.color = color->As<Color>();
        if (const auto next = entry.Member("before")) {
            // Looked up after the erasure, so the index fits the shortened list. In body, head,
            // hat, moving hat before body leaves body, head, finds body at 0 and gives hat, body,
            // head. A slot put before itself fails, since it is not in the list at this moment.
            place = Known(rig.FindSlot(next->String()), *next, "slot", next->String());
        }
        rig.slots.insert(rig.slots.begin() + place, slot);
    }

    // Each sheet is read once per rig, and the reference stays valid because a map does not move
    // its entries. The file is constructed directly and not through SvgFile::Open, which is for
    // the main thread, while a rig may be read on any.
    const QSet<QString>& GroupsOf(const std::string& path, const JsonReader& place) {
        if (!groups.contains(path)) {
            try {
                groups.emplace(path, SvgFile(path).Groups());
            } catch (const FormatError& error) {
                place.Fail(error.what());
            }
        }
        return groups.at(path);
    }

    // Does not look for duplicates: a group that is used twice gets two parts.
    int AddPart(const std::string& path, const std::string& id) {
        rig.parts.push_back({path, id});
        return Count(rig.parts) - 1;
    }

    void GiveSlotsTheirGroups() {
        if (sheet.empty()) return;
        for (RigData::Slot& slot : rig.slots) {
            // A slot called "hat" shows the sheet's group "hat" by default. Without such a group
            // its part stays None.
            if (groups.at(sheet).contains(QString::fromStdString(slot.name))) slot.part = AddPart(sheet, slot.name);
        }
    }

    // In a file in "rigs", "hats.svg#red" means the group "red" of "rigs/hats.svg".
    int ReadPart(const JsonReader& reference, const Layer& layer) {
        const std::string& text = reference.String();
        const std::size_t mark = text.find('#');
        if (mark == std::string::npos) reference.Fail("expected \"#id\" or \"file.svg#id\"");
        if (mark == 0 && sheet.empty()) reference.Fail("the rig has no sheet");
        // "#red" refers to the sheet that the last layer settled on, even in a plan's skin. A rig
        // that brings its own sheet therefore needs the groups that its plan's skins name, or
        // reading fails.
        const std::string path = mark == 0 ? sheet : layer.Beside(text.substr(0, mark));
        const std::string id = text.substr(mark + 1);
        if (!GroupsOf(path, reference).contains(QString::fromStdString(id))) {
            reference.Fail(fmt::format("{} has no group \"{}\"", path, id));
        }
        return AddPart(path, id);
    }

    // The keys are slot names, so Known checks them in place of AllowOnly.
    void ReadSkin(const std::string& name, const JsonReader& entry, const Layer& layer) {
        RigData::Skin skin{.name = name};
        entry.ForEachMember([&](const std::string& slot, const JsonReader& part) {
            skin.parts.emplace_back(Known(rig.FindSlot(slot), part, "slot", slot), ReadPart(part, layer));
        });
        // A skin that is already known is replaced whole and keeps its index; slots that only the
        // old one listed are gone from it.
        const int known = rig.FindSkin(name);
        (known == RigData::None ? rig.skins.emplace_back() : rig.skins[known]) = std::move(skin);
    }

    RigData::Animation ReadAnimation(const JsonReader& entry) const {
        AllowOnly(entry, {"duration", "bones", "slots"});
        RigData::Animation animation{.duration = Required(entry, "duration").As<float>()};
        if (animation.duration <= 0) Required(entry, "duration").Fail("expected more than 0");
        // An absent list of keys adds no track, whereas one that is present but empty fails in
        // ReadKeys. `values` is how many numbers each key carries.
        const auto addTrack = [&](const std::optional<JsonReader>& keys, Kind kind, int target, std::size_t values) {
            if (keys) animation.tracks.push_back({kind, target, ReadKeys(*keys, values)});
        };
        ForEachMember(entry.Member("bones"), [&](const std::string& name, const JsonReader& tracks) {
            AllowOnly(tracks, {"rotate", "move", "scale"});
            const int bone = Known(rig.FindBone(name), tracks, "bone", name);
            addTrack(tracks.Member("rotate"), Kind::Rotate, bone, 1);
            addTrack(tracks.Member("move"), Kind::Move, bone, 2);
            addTrack(tracks.Member("scale"), Kind::Scale, bone, 2);
        });
        ForEachMember(entry.Member("slots"), [&](const std::string& name, const JsonReader& tracks) {
            AllowOnly(tracks, {"alpha"});
            addTrack(tracks.Member("alpha"), Kind::Alpha, Known(rig.FindSlot(name), tracks, "slot", name), 1);
        });
        return animation;
    }

    RigData rig;
    /// The plans come before the rigs that extend them.
    std::deque<Layer> layers;
    // The names followed through "extends" so far.
    std::vector<std::string> plans;
    // Empty until a layer names a sheet.
    std::string sheet;
    // The ids of the top-level groups, by the sheet's path.
    std::map<std::string, QSet<QString>> groups;
};

// The transparent comparison lets Find search with a string_view without building a string.
auto& RememberedRigs() {
    static std::map<std::string, std::shared_ptr<const RigData>, std::less<>> rigs;
    return rigs;
}

}  // namespace

// Uses a fresh reader and does not remember the result; that is left to the caller, on the main
// thread.
std::shared_ptr<const RigData> RigData::Read(const std::string& name) {
    return std::make_shared<RigData>(RigReader().Read(name));
}

std::shared_ptr<const RigData> RigData::Find(std::string_view name) {
    const auto found = RememberedRigs().find(name);
    return found == RememberedRigs().end() ? nullptr : found->second;
}

std::shared_ptr<const RigData> RigData::Remember(std::shared_ptr<const RigData> rig) {
    // An entry that is already there stays, and the newcomer is dropped. Rigs compare by their
    // data pointer, so two loads of one name must end with the same object to be equal.
    return RememberedRigs().try_emplace(rig->name, rig).first->second;
}

int RigData::FindBone(std::string_view bone) const {
    return IndexOfName(bones, bone);
}

int RigData::FindSlot(std::string_view slot) const {
    return IndexOfName(slots, slot);
}

int RigData::FindSkin(std::string_view skin) const {
    return IndexOfName(skins, skin);
}

int RigData::GetSlot(std::string_view slot) const {
    const int index = FindSlot(slot);
    if (index == None) throw std::invalid_argument(fmt::format("The rig {} has no slot \"{}\"", name, slot));
    return index;
}

const RigData::Animation& RigData::GetAnimation(std::string_view animation) const {
    const auto found = animations.find(animation);
    if (found == animations.end()) {
        throw std::invalid_argument(fmt::format("The rig {} has no animation \"{}\"", name, animation));
    }
    return found->second;
}

}  // namespace Tessal
