/*
 * Turns a folder of JSON files into linked definitions, held in one registry for the whole
 * process. Entries are first created and filed under their names, then their fields are read, then
 * Link runs on them, then Check. Since names are filed before fields are read, a field can refer
 * to a definition in a file that comes later. Problems are gathered and thrown together after
 * reading, after linking and after checking, so no definition is linked while one of its folder is
 * unread.
 */
#include "base/Definition.h"

#include <deque>
#include <filesystem>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Strings.h"

namespace Tessal {

void Definition::Require(bool holds, std::string_view rule) const {
    if (!holds) throw FormatError(fmt::format("{}: {}", place, rule));
}

namespace Definitions {
namespace {

struct Registry {
    std::map<std::string, Factory, std::less<>> factories;
    std::vector<std::unique_ptr<Definition>> loaded;
    std::multimap<std::string, const Definition*, std::less<>> byName;
};

// Built on first use, since types register from static initializers in other source files, whose
// order is not fixed. It is never deleted, so pointers to definitions stay good until the process
// ends.
Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

// Names the definition after its type, which a nameless one keeps; CreateAll then puts the key in
// its place.
Definition& Create(const JsonReader& reader) {
    const auto type = reader.Member("type");
    if (!type) reader.Fail("\"type\" is missing");
    const auto factory = TheRegistry().factories.find(type->String());
    if (factory == TheRegistry().factories.end()) type->Fail(fmt::format("there is no type \"{}\"", type->String()));

    Definition& definition = *TheRegistry().loaded.emplace_back(factory->second());
    definition.name = type->String();
    definition.place = reader.Place();
    return definition;
}

void Read(Definition& definition, const JsonReader& reader) {
    Archive archive(reader);
    archive.Claim("type");
    definition.Fields(archive);
    archive.Finish();
}

/// Takes a folder's definitions through each stage together, so that one may refer to any other.
class Loader {
public:
    void Load(const std::string& folder) {
        // Link and Check start here, so they do not run again on what an earlier Load brought in.
        const std::size_t first = Loaded().size();
        for (const std::string& path : Files::List(folder, ".json")) Attempt([&] { CreateAll(folder, path); });
        // Reading may add nameless definitions to `loaded`, by way of Resolve, but never to
        // `created`, so this loop's iterators stay valid.
        for (const auto& [definition, reader] : created) Attempt([&] { Read(*definition, reader); });
        ThrowProblems();
        // Goes over `loaded` rather than `created`, so that nameless definitions are linked too.
        for (std::size_t i = first; i < Loaded().size(); ++i) Attempt([&] { Loaded()[i]->Link(); });
        ThrowProblems();
        for (std::size_t i = first; i < Loaded().size(); ++i) Attempt([&] { Loaded()[i]->Check(); });
        ThrowProblems();
    }

private:
    struct File {
        std::string name;
        Json json;
        std::optional<JsonReader> root;
    };

    void CreateAll(const std::string& folder, const std::string& path) {
        File& file = files.emplace_back(std::filesystem::path(path).lexically_relative(folder).string());
        // Made before the text is parsed, so that a failure to read or parse it can be reported
        // under the file's name.
        file.root.emplace(file.json, file.name, UnknownKeys::Refuse);
        try {
            file.json = ParseJson(Files::Read(path));
        } catch (const std::exception& error) {
            file.root->Fail(error.what());
        }
        file.root->ForEachMember([&](const std::string& name, const JsonReader& reader) {
            // Each entry has its own Attempt, so a bad one does not stop those after it.
            Attempt([&] {
                Definition& definition = Create(reader);
                definition.name = name;
                TheRegistry().byName.emplace(name, &definition);
                created.emplace_back(&definition, reader);
            });
        });
    }

    // Keeps the message of a FormatError and goes on. Any other exception ends the load.
    template <class Step>
    void Attempt(Step step) {
        try {
            step();
        } catch (const FormatError& error) {
            problems.emplace_back(error.what());
        }
    }

    void ThrowProblems() const {
        if (!problems.empty()) throw FormatError(Strings::Join(problems, "\n"));
    }

    // A deque does not move its elements as it grows, and the readers go on using each file's
    // `json`.
    std::deque<File> files;
    std::vector<std::pair<Definition*, JsonReader>> created;
    std::vector<std::string> problems;
};

}  // namespace

void Load(const std::string& folder) {
    Loader().Load(folder);
}

// False when the type is already registered; the first factory then stays.
bool RegisterType(std::string_view type, Factory factory) {
    return TheRegistry().factories.emplace(type, factory).second;
}

const std::vector<std::unique_ptr<Definition>>& Loaded() {
    return TheRegistry().loaded;
}

// Goes on after a match to catch a second one. A card and an enemy may both be "Wolf", but two
// cards of that name throw when a card is wanted.
const Definition* FindNamed(std::string_view name, TypeTest isWanted) {
    const Definition* found = nullptr;
    for (auto [entry, end] = TheRegistry().byName.equal_range(name); entry != end; ++entry) {
        if (!isWanted(*entry->second)) continue;
        if (found) throw FormatError(fmt::format("{} and {} share a name", found->place, entry->second->place));
        found = entry->second;
    }
    return found;
}

// Null and an empty text give no definition. An object is created and read on the spot, and is not
// filed by name, so FindNamed never gives it.
const Definition* Resolve(const JsonReader& reference, TypeTest isWanted) {
    if (reference.IsNull() || (reference.IsString() && reference.String().empty())) return nullptr;
    if (reference.IsObject()) {
        Definition& nameless = Create(reference);
        // Tested before reading, so a wrong type is reported as such and not by its fields.
        if (!isWanted(nameless)) reference.Fail(fmt::format("a {} does not belong here", nameless.name));
        Read(nameless, reference);
        return &nameless;
    }
    const Definition* found = FindNamed(reference.String(), isWanted);
    if (!found) reference.Fail(fmt::format("there is no definition \"{}\" of the wanted type", reference.String()));
    return found;
}

}  // namespace Definitions
}  // namespace Tessal
