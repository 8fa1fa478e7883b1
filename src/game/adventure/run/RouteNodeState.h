#pragma once

#include <vector>

namespace Tessal {

class Archive;

/// Stored by number.
enum class RouteNodeType {
    None,
    Enemy,
    Champion,
    Boss,
    Event,
    Treasure,
    Rest,
    Camp,
    Hub,
    Landmark,
    Quest,
    Path,
    Materials,
    Animal,
};

/// One node of a run.
class RouteNodeState {
public:
    using Type = RouteNodeType;

    RouteNodeState() = default;
    explicit RouteNodeState(int id) : id(id) {}
    explicit RouteNodeState(Type type) : type(type) {}

    void Fields(Archive& field);
    void Initialize(Type newType) { type = newType; }
    void SetId(int newId) { id = newId; }

    bool IsBattleNode() const { return type == Type::Enemy || type == Type::Champion || type == Type::Boss; }

    /// Its place in the run, from 0.
    int id = 0;
    bool completed = false;
    Type type = Type::None;
    /// A battle's enemies, in order.
    std::vector<int> contentIds;
    bool final = false;
};

}  // namespace Tessal
