/*
 * Hands out a script line by line from a stack of pending lines, and turns to standard input once
 * the stack is empty. Include puts a file's lines on top of the stack, so they all play before the
 * line after the include. The archived fields hold the whole position.
 */
#include "apps/tessal-drive/ScriptSource.h"

#include <filesystem>

#include <unistd.h>

#include "apps/tessal-drive/Command.h"
#include "base/Files.h"
#include "base/Strings.h"

namespace Tessal::Drive {
namespace {

constexpr std::size_t DeepestInclude = 16;

/// Byte by byte, since whatever a buffer had read ahead would be lost in a restart.
std::optional<std::string> ReadInputLine() {
    std::string line;
    char byte = 0;
    while (read(STDIN_FILENO, &byte, 1) == 1) {
        if (byte == '\n') return line;
        line += byte;
    }
    // A last line without a newline still counts. A blank line returns an empty string above, so
    // only the end of the input gives nothing.
    return line.empty() ? std::nullopt : std::optional(line);
}

std::string Locate(const std::string& path, const std::string& includingFile) {
    const std::string beside = std::filesystem::path(includingFile).parent_path() / path;
    const std::string shared = Files::InProject("tests/scenarios/" + path);
    // The file beside the including one wins when both exist. It is also the answer when neither
    // does, so a failed read concerns that path.
    return !Files::Exists(beside) && Files::Exists(shared) ? shared : beside;
}

}  // namespace

void ScriptLine::Fields(Archive& archive) {
    archive("file", file);
    archive("number", number);
    archive("text", text);
    archive("includedBy", includedBy);
}

std::string ScriptLine::Describe() const {
    return fmt::format("{}:{}: {}", file.empty() ? "input" : file, number, Strings::Trim(text));
}

void ScriptSource::Fields(Archive& archive) {
    archive("current", current);
    archive("pending", pending);
    archive("readsInput", readsInput);
    archive("inputLines", inputLines);
}

void ScriptSource::Include(const std::string& path, const std::vector<std::string>& parameters) {
    std::vector<std::string> includedBy = current.includedBy;
    // Number 0 means that no line has been played yet, so there is no line to name as the
    // includer.
    if (current.number > 0) includedBy.insert(includedBy.begin(), current.Describe());
    if (includedBy.size() > DeepestInclude) Fail("The includes go round in a circle");

    const std::string file = Locate(path, current.file);
    std::string content = Files::Read(file);
    // Goes from the highest number down, because "$1" is also the start of "$12": replaced first,
    // it would leave the first parameter followed by a "2".
    for (std::size_t i = parameters.size(); i > 0; --i) {
        content = Strings::ReplaceAll(content, fmt::format("${}", i), parameters[i - 1]);
    }
    const std::vector<std::string> lines = Strings::Split(content, "\n");
    // Pushed last to first, since Advance takes from the back. Empty lines are dropped but still
    // counted: of "a", "", "b", the lines played are 1 and 3.
    for (int number = static_cast<int>(lines.size()); number > 0; --number) {
        if (!lines[number - 1].empty()) pending.push_back({file, number, lines[number - 1], includedBy});
    }
}

bool ScriptSource::Advance() {
    if (!pending.empty()) {
        current = std::move(pending.back());
        pending.pop_back();
        return true;
    }
    const std::optional<std::string> line = readsInput ? ReadInputLine() : std::nullopt;
    if (line) current = {.number = ++inputLines, .text = *line};
    return line.has_value();
}

}  // namespace Tessal::Drive
