/*
 * Works on UTF-8 text. Case, comparison, character breaks and patterns follow Unicode rules
 * through ICU, mostly by widening to UTF-16 and narrowing the result, while splitting, joining,
 * number parsing and Base64 work on bytes. Checked turns an ICU failure into an exception, whereas
 * the parsers and FromBase64 answer bad input with an empty optional. A Pattern compiles its
 * expression once and makes a new matcher for each call.
 */
#include "base/Strings.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace Tessal::Strings {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

icu::StringPiece Piece(std::string_view text) {
    return {text.data(), static_cast<int>(text.size())};
}

icu::UnicodeString Widen(std::string_view text) {
    return icu::UnicodeString::fromUTF8(Piece(text));
}

std::string Narrow(const icu::UnicodeString& text) {
    std::string narrow;
    return text.toUTF8String(narrow);
}

/// Calls an ICU function that reports through a status, and throws when that is a failure.
template <class Call>
auto Checked(Call call) {
    // Must start as success, since ICU functions do nothing when handed a status that already
    // holds a failure.
    UErrorCode status = U_ZERO_ERROR;
    auto result = call(status);
    if (U_FAILURE(status)) throw std::runtime_error(fmt::format("Text operation failed: {}", u_errorName(status)));
    return result;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    // from_chars refuses a leading plus, so one is skipped. "+-5" keeps its plus and so fails,
    // where skipping it would give -5.
    const char* begin = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-") ? 1 : 0);
    const char* end = trimmed.data() + trimmed.size();
    Number number{};
    const auto result = std::from_chars(begin, end, number);
    // The number must fill the trimmed text: "12px" stops at the p and gives nothing, as does a
    // number too large for the type.
    return result.ec == std::errc{} && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    // With no buffer to fill, ICU only measures the text and reports an overflow even when it is
    // valid, so only the status for an invalid character counts.
    u_strFromUTF8(nullptr, 0, nullptr, text.data(), static_cast<int>(text.size()), &status);
    return status != U_INVALID_CHAR_FOUND;
}

std::vector<std::string> Characters(std::string_view text) {
    // The iterator holds its text and position, so each thread keeps its own, reused between
    // calls.
    thread_local const std::unique_ptr<icu::BreakIterator> breaks(Checked([](UErrorCode& status) {
        return icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status);
    }));
    const icu::UnicodeString wide = Widen(text);
    // The iterator refers to this string, so `wide` must stay alive and unchanged through the
    // loop.
    breaks->setText(wide);

    std::vector<std::string> characters;
    // Each pair of neighbouring breaks encloses one character as a reader sees it, so an e
    // followed by a combining accent is a single entry. Empty text has no second break and gives
    // an empty list.
    for (int start = breaks->first(), end; (end = breaks->next()) != icu::BreakIterator::DONE; start = end) {
        characters.push_back(Narrow(wide.tempSubStringBetween(start, end)));
    }
    return characters;
}

int Length(std::string_view text) {
    return static_cast<int>(Characters(text).size());
}

std::string ToLower(std::string_view text) {
    // The root locale keeps the result independent of the system's language: "I" becomes "i" under
    // Turkish settings too.
    return Narrow(Widen(text).toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text) {
    return Narrow(Widen(text).toUpper(icu::Locale::getRoot()));
}

std::string FoldCase(std::string_view text) {
    static const icu::Normalizer2* composer = Checked(icu::Normalizer2::getNFCInstance);
    // Composing after the fold makes an accented letter equal to its base letter plus a combining
    // accent. Folding may lengthen text, as "ß" becomes "ss".
    return Narrow(Checked([&](UErrorCode& status) { return composer->normalize(Widen(text).foldCase(), status); }));
}

int Compare(std::string_view a, std::string_view b) {
    static const std::unique_ptr<icu::Collator> collator(
        Checked([](UErrorCode& status) { return icu::Collator::createInstance(icu::Locale::getRoot(), status); }));
    // Negative, zero or positive, in the root collation's order, which puts "a" before "B" where
    // bytes would not.
    return Checked([&](UErrorCode& status) { return collator->compareUTF8(Piece(a), Piece(b), status); });
}

std::string Trim(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const int size = static_cast<int>(text.size());
    int first = -1;
    int end = 0;
    for (int next = 0; next < size;) {
        const int start = next;
        UChar32 codePoint = 0;
        // Moves `next` past one code point. Malformed bytes give a negative one, which is not
        // white space, so they are kept.
        U8_NEXT(bytes, next, size, codePoint);
        if (u_isUWhiteSpace(codePoint)) continue;
        if (first < 0) first = start;
        // Moves only past what is not white space, so inner spaces stay: " a b " ends with first 1
        // and end 4, which gives "a b".
        end = next;
    }
    return first < 0 ? std::string() : std::string(text.substr(first, end - first));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it leaves the text whole.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // The rest is added even when empty, so there is at least one piece, and "a," gives "a" and
    // "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, as a later piece may equal the first.
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // The text is searched only once, so a `from` inside `to` is not replaced again. An empty
    // `from` changes nothing.
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto number = Parse<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string WithThousands(std::int64_t number) {
    std::string digits = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Stops short of the first digit, so that no comma leads or follows the minus: -123456 gets
    // one at 4 and becomes "-123,456".
    for (int at = static_cast<int>(digits.size()) - 3; at > firstDigit; at -= 3) digits.insert(at, ",");
    return digits;
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int held = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // Only the low `held` bits are still to be written; the mask hides older ones above them.
        for (held += 8; held >= 6; held -= 6) text += Base64Digits[bits >> (held - 6) & 63];
    }
    // Fills the last digit with zero bits. For "M", 77, the loop writes T and leaves 2 bits; 77 <<
    // 4 & 63 is 16, or Q, and padding makes it "TQ==".
    if (held > 0) text += Base64Digits[bits << (6 - held) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int held = 0;
    bool padded = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        const std::size_t digit = Base64Digits.find(c);
        // Once padding has begun, only more padding or white space may follow.
        if (padded || digit == Base64Digits.npos) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(digit);
        held += 6;
        // Lowers `held` within the shift, which brings the oldest 8 waiting bits to the bottom for
        // the cast to keep.
        if (held >= 8) bytes += static_cast<char>(bits >> (held -= 8));
    }
    // Six bits left over mean a lone last digit, too little for a byte. Padding is optional: "TQ"
    // gives "M" as well.
    return held == 6 ? std::nullopt : std::optional(std::move(bytes));
}

struct Pattern::Compiled {
    /// A matcher refers to its text, so they are kept together.
    struct Search {
        Search(const Compiled& compiled, std::string_view subject)
            : text(Widen(subject)),
              matcher(Checked([&](UErrorCode& status) { return compiled.pattern->matcher(text, status); })) {}

        // Must be declared before the matcher, since members are initialised in that order and the
        // matcher is built on this text.
        icu::UnicodeString text;
        std::unique_ptr<icu::RegexMatcher> matcher;
    };

    std::unique_ptr<icu::RegexPattern> pattern;
};

// Throws when the expression does not compile.
Pattern::Pattern(std::string_view expression)
    : compiled(std::make_shared<Compiled>(std::unique_ptr<icu::RegexPattern>(
          Checked([&](UErrorCode& status) { return icu::RegexPattern::compile(Widen(expression), 0, status); })))) {}

bool Pattern::Matches(std::string_view text) const {
    const Compiled::Search search(*compiled, text);
    // The whole text must match, whereas OccursIn accepts a match anywhere in it.
    return Checked([&](UErrorCode& status) { return search.matcher->matches(status); });
}

bool Pattern::OccursIn(std::string_view text) const {
    return Compiled::Search(*compiled, text).matcher->find();
}

std::vector<std::string> Pattern::FindAll(std::string_view text) const {
    const Compiled::Search search(*compiled, text);
    std::vector<std::string> matches;
    // Each search goes on where the last match ended, so matches do not overlap: "aa" is found
    // twice in "aaaa".
    while (search.matcher->find()) {
        matches.push_back(Narrow(Checked([&](UErrorCode& status) { return search.matcher->group(status); })));
    }
    return matches;
}

std::string Pattern::ReplaceAll(std::string_view text, std::string_view replacement) const {
    const Compiled::Search search(*compiled, text);
    // ICU reads "$1" in the replacement as a group and a backslash as an escape, so a literal
    // dollar sign needs a backslash.
    return Narrow(Checked([&](UErrorCode& status) { return search.matcher->replaceAll(Widen(replacement), status); }));
}

}  // namespace Tessal::Strings
