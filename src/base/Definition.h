#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Archive.h"

namespace Tessal {

/// A piece of authored data: a card, an enemy, a quest. Definitions are constant and live as long as the process, so
/// everyone holds them by plain `const T*`.
///
/// A file maps names to definitions, each of which names its class under "type". A `const T*` field takes the name of
/// another definition, from any file, or a nameless definition written in its place.
class Definition {
public:
    virtual ~Definition() = default;

    /// Lists the fields. A derived class calls its base's first. The definitions that they point to may not be read
    /// yet.
    virtual void Fields(Archive&) {}
    /// Runs once all definitions are read, for what is worked out from others.
    virtual void Link() {}
    /// Runs once all definitions are linked, to Require what a single field cannot.
    virtual void Check() const {}

    /// Its key in its file; for a nameless one, its type.
    std::string name;
    /// Where it was written, for messages.
    std::string place;

protected:
    /// Throws a FormatError that names this definition unless `holds`.
    void Require(bool holds, std::string_view rule) const;
};

namespace Definitions {

/// Reads every JSON file in and below `folder`, adding to what is loaded. Throws a FormatError with a line for each bad
/// definition, giving its file, its field and the reason.
void Load(const std::string& folder);

using Factory = std::unique_ptr<Definition> (*)();
using TypeTest = bool (*)(const Definition&);

bool RegisterType(std::string_view type, Factory factory);
const std::vector<std::unique_ptr<Definition>>& Loaded();
/// Definitions of unrelated types may share a name.
const Definition* FindNamed(std::string_view name, TypeTest isWanted);
const Definition* Resolve(const JsonReader& reference, TypeTest isWanted);

template <class T>
bool IsA(const Definition& definition) {
    return dynamic_cast<const T*>(&definition) != nullptr;
}

/// Null when there is none.
template <class T>
const T* Find(std::string_view name) {
    return static_cast<const T*>(FindNamed(name, IsA<T>));
}

/// Throws when there is none.
template <class T>
const T& Get(std::string_view name) {
    if (const T* found = Find<T>(name)) return *found;
    throw FormatError("There is no definition \"" + std::string(name) + "\" of the wanted type");
}

/// In the order of their files' paths, then as written.
template <class T>
std::vector<const T*> All() {
    std::vector<const T*> all;
    for (const auto& definition : Loaded()) {
        if (const auto* wanted = dynamic_cast<const T*>(definition.get())) all.push_back(wanted);
    }
    return all;
}

}  // namespace Definitions

template <class T>
struct Codec<const T*> {
    static void Read(const JsonReader& reader, const T*& definition) {
        definition = static_cast<const T*>(Definitions::Resolve(reader, Definitions::IsA<T>));
    }
};

}  // namespace Tessal

/// Lets data files name this class under "type". It goes in the class's source file.
#define TESSAL_DEFINITION(Class)                                                                \
    [[maybe_unused]] static const bool registered##Class = ::Tessal::Definitions::RegisterType( \
        #Class, []() -> std::unique_ptr<::Tessal::Definition> { return std::make_unique<Class>(); })
