#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 throughout. A character is what a reader takes for one: a letter with its accents, or one emoji.
namespace Tessal::Strings {

bool IsValidUtf8(std::string_view text);
std::vector<std::string> Characters(std::string_view text);
int Length(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// A form that is the same for texts that differ only in case or in how their accents are encoded.
std::string FoldCase(std::string_view text);
/// Dictionary order: negative, zero or positive.
int Compare(std::string_view a, std::string_view b);

/// Without the white space, of any script, at either end.
std::string Trim(std::string_view text);
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

/// The whole text must be the number, apart from white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// Such as "12,345".
std::string WithThousands(std::int64_t number);

std::string ToBase64(std::string_view bytes);
/// White space is skipped. Nothing when the text is not base64.
std::optional<std::string> FromBase64(std::string_view text);

/// A regular expression in ICU's syntax, whose classes know every script. Any thread may use it.
class Pattern {
public:
    /// Throws when the expression is malformed.
    explicit Pattern(std::string_view expression);

    /// Whether the whole text matches.
    bool Matches(std::string_view text) const;
    bool OccursIn(std::string_view text) const;
    std::vector<std::string> FindAll(std::string_view text) const;
    /// In `replacement`, $1 stands for the first group.
    std::string ReplaceAll(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};

}  // namespace Tessal::Strings
