/*
 * Splits script lines into words and runs the command that the first word names. Each Command
 * enters itself in a shared registry as it is constructed; Run() looks it up there, checks the
 * number of arguments against the usage text and calls the action with the remaining words.
 * Mistakes in a script go through Fail(), while a name registered twice is a logic_error.
 */
#include "apps/tessal-drive/Command.h"

#include <algorithm>
#include <cmath>

#include "base/Strings.h"

namespace Tessal::Drive {
namespace {

constexpr std::string_view Blanks = " \t\r";

/// Takes a quoted word from the start of `line`.
std::string TakeQuoted(std::string_view& line) {
    // Leaves `line` just after the closing quote, so "a b"c gives the word a b and then the word
    // c.
    std::string word;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return word;
        }
        const bool escaped = line[i] == '\\' && i + 1 < line.size();
        if (escaped) ++i;
        // Only n changes its meaning after a backslash; any other character stands for itself, so
        // \t gives a plain t.
        word += escaped && line[i] == 'n' ? '\n' : line[i];
    }
    Fail("A quotation is not closed");
}

std::string TakePlain(std::string_view& line) {
    // Without a blank, find_first_of gives npos and the rest of the line is the word. A quote in
    // mid-word is an ordinary character here.
    std::string word(line.substr(0, line.find_first_of(Blanks)));
    line.remove_prefix(word.size());
    return word;
}

}  // namespace

Arguments Arguments::Parse(std::string_view line) {
    Arguments words;
    while (true) {
        // A line of blanks alone gives npos, which min() turns into the whole length, leaving it
        // empty.
        line.remove_prefix(std::min(line.find_first_not_of(Blanks), line.size()));
        if (line.empty() || line.front() == '#') return words;
        words.push_back(line.front() == '"' ? TakeQuoted(line) : TakePlain(line));
    }
}

float Arguments::Number(std::size_t index) const {
    // at() throws std::out_of_range when there is no such word; use Has() or the overload with a
    // fallback for optional ones.
    const std::optional<float> number = Strings::ParseFloat(at(index));
    if (!number || !std::isfinite(*number)) Fail("\"{}\" is not a number", at(index));
    return *number;
}

int Arguments::Integer(std::size_t index) const {
    const std::optional<int> number = Strings::ParseInt(at(index));
    if (!number) Fail("\"{}\" is not a whole number", at(index));
    return *number;
}

std::size_t Arguments::Choice(std::size_t index, const std::vector<std::string>& choices) const {
    const auto found = std::ranges::find(choices, at(index));
    if (found == choices.end()) Fail("\"{}\" is not one of {}", at(index), Strings::Join(choices, ", "));
    return found - choices.begin();
}

Arguments Arguments::From(std::size_t index) const {
    // An index past the end gives an empty list.
    return {begin() + static_cast<std::ptrdiff_t>(std::min(index, size())), end()};
}

Command::Command(std::string_view usage, std::string_view help, Action action)
    : usage(usage), help(help), action(action) {
    const std::string name(usage.substr(0, usage.find(' ')));
    if (!Registry().emplace(name, this).second) throw std::logic_error("Two commands are called " + name);
}

void Command::Run(Session& session, const Arguments& words) {
    if (words.empty()) return;
    const auto found = Registry().find(words.front());
    if (found == Registry().end()) Fail("There is no command \"{}\"; --help lists them", words.front());
    const Command& command = *found->second;
    if (!command.Takes(words.size() - 1)) Fail("Usage: {} (a text with spaces goes in double quotes)", command.usage);
    command.action(session, words.From(1));
}

std::string Command::Help() {
    std::string text;
    for (const auto& [name, command] : Registry()) text += fmt::format("  {:<38} {}\n", command->usage, command->help);
    return text;
}

std::map<std::string, const Command*>& Command::Registry() {
    // Built on the first call, so commands in other source files can register during static
    // initialization in whatever order it runs. It holds bare pointers, so a Command must live as
    // long as it can be looked up.
    static std::map<std::string, const Command*> registry;
    return registry;
}

bool Command::Takes(std::size_t count) const {
    // Counts arguments by the spaces in the usage: "tap TARGET [ORDINAL]" has two spaces and one
    // bracket, so it takes one or two. An argument's own text must therefore hold no space. Dots
    // lift the upper limit but not the lower.
    const auto most = static_cast<std::size_t>(std::ranges::count(usage, ' '));
    const std::size_t least = most - std::ranges::count(usage, '[');
    return count >= least && (count <= most || Strings::Contains(usage, "..."));
}

}  // namespace Tessal::Drive
