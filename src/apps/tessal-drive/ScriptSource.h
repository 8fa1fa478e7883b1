#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Archive.h"

namespace Tessal::Drive {

struct ScriptLine {
    void Fields(Archive& archive);
    /// Such as "camp.play:12: tap Start".
    std::string Describe() const;

    /// Empty for standard input.
    std::string file;
    int number = 0;
    std::string text;
    /// The `include` lines that led here, innermost first.
    std::vector<std::string> includedBy;
};

/// The lines that are still to be played. As a record, it carries the place in the script across a restart.
class ScriptSource {
public:
    void Fields(Archive& archive);

    /// Standard input is read once every other line is played.
    void UseStandardInput() { readsInput = true; }
    /// Puts the file's lines next, with $1, $2… replaced by `parameters`. A relative path starts from the present
    /// line's file; a file that is not there is looked for in tests/scenarios.
    void Include(const std::string& path, const std::vector<std::string>& parameters = {});

    /// Moves on to the next line. False at the end.
    bool Advance();
    const ScriptLine& Current() const { return current; }

private:
    ScriptLine current;
    /// The next one is last.
    std::vector<ScriptLine> pending;
    bool readsInput = false;
    int inputLines = 0;
};

}  // namespace Tessal::Drive
