/*
 * Turns a rig's name into data that rigs of that name share, and answers questions about it by
 * lookups in that data. An empty rig answers with an empty or false result, except in Duration and
 * Data, which throw.
 */
#include "engine/assets/Rig.h"

#include <stdexcept>

#include "engine/assets/RigData.h"

namespace Tessal {

Rig::Rig(std::string_view name) {
    if (name.empty()) return;
    data = RigData::Find(name);
    // A file that fails to read throws before Remember, so nothing is kept and the next attempt
    // reads it again.
    if (!data) data = RigData::Remember(RigData::Read(std::string(name)));
}

const std::string& Rig::Name() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string none;
    return data ? data->name : none;
}

std::vector<std::string> Rig::SkinNames() const {
    std::vector<std::string> names;
    if (!data) return names;
    for (const RigData::Skin& skin : data->skins) names.push_back(skin.name);
    return names;
}

bool Rig::HasSkin(std::string_view skin) const {
    return data && data->FindSkin(skin) != RigData::None;
}

bool Rig::HasSlot(std::string_view slot) const {
    return data && data->FindSlot(slot) != RigData::None;
}

bool Rig::HasAnimation(std::string_view animation) const {
    return data && data->animations.contains(animation);
}

float Rig::Duration(std::string_view animation) const {
    return Data().GetAnimation(animation).duration;
}

const RigData& Rig::Data() const {
    if (!data) throw std::logic_error("The figure has no rig");
    return *data;
}

void Codec<Rig>::Read(const JsonReader& reader, Rig& rig) {
    const std::string& name = reader.String();
    try {
        rig = Rig(name);
    } catch (const FormatError& error) {
        reader.Fail(error.what());
    }
}

}  // namespace Tessal
