#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace Tessal::Drive {

class Session;

/// Ends the script at the present line.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// The words of a line, after the command's name. A word that is not of the wanted kind fails the script.
class Arguments : public std::vector<std::string> {
public:
    using vector::vector;

    /// Splits at white space. Double quotes hold words together, and within them \" \\ and \n are escapes. A # at the
    /// start of a word begins a comment.
    static Arguments Parse(std::string_view line);

    bool Has(std::size_t index) const { return index < size(); }
    float Number(std::size_t index) const;
    float Number(std::size_t index, float fallback) const { return Has(index) ? Number(index) : fallback; }
    int Integer(std::size_t index) const;
    int Integer(std::size_t index, int fallback) const { return Has(index) ? Integer(index) : fallback; }
    /// The word's place among `choices`.
    std::size_t Choice(std::size_t index, const std::vector<std::string>& choices) const;
    Arguments From(std::size_t index) const;
};

/// A script command. It registers itself, so a new one needs only a constant in any source file of this program:
///
///     const Command wait{"wait SECONDS", "Lets time pass", [](Session& session, const Arguments& args) { … }};
///
/// The usage is the name and then a word for each argument: [OPTIONAL] ones in brackets, and ANY... number with dots.
/// The action is called only with a fitting number of arguments.
class Command {
public:
    using Action = void (*)(Session&, const Arguments&);

    Command(std::string_view usage, std::string_view help, Action action);
    Command(const Command&) = delete;

    /// The first word names the command.
    static void Run(Session& session, const Arguments& words);
    /// A line for each command, by name.
    static std::string Help();

private:
    static std::map<std::string, const Command*>& Registry();
    bool Takes(std::size_t count) const;

    std::string_view usage;
    std::string_view help;
    Action action;
};

}  // namespace Tessal::Drive
