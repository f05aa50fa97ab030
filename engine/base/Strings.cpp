/*
 * Splits, joins, trims, converts and fills in text. Splitting is the base for replacing, which
 * joins the pieces again with the new text, and the number parsers share one template that demands
 * a full match. Inputs are views and results are fresh strings, so nothing returned refers to the
 * caller's text.
 */
#include "engine/base/Strings.h"

#include <charconv>

namespace saltmarrow {
namespace {

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string ShiftLetters(std::string_view text, char fromA, char toA)
{
    std::string result(text);
    for (char& c : result) {
        // Works byte by byte, so the bytes of multi-byte UTF-8 characters, which lie outside the
        // ASCII letters, pass through unchanged.
        if (c >= fromA && c < fromA + 26)
            c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trimmed(text);
    // from_chars accepts no plus sign, so one is dropped here. "+-5" keeps its plus and is
    // therefore refused, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out-of-range numbers give an error, and leftovers such as the "px" in "12px" stop the parse
    // early; both yield no value.
    if (error != std::errc() || stop != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would match at position 0 forever, so it skips the loop and the whole
    // text becomes the one piece. "a,,b" gives "a", "" and "b".
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            result += separator;
        result += piece;
    }
    return result;
}

std::string Trim(std::string_view text)
{
    return std::string(Trimmed(text));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty `from` leaves the text as it is, because the split then yields a single piece.
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::string FormatNumbered(std::string_view format, const std::vector<std::string>& arguments)
{
    std::string result;
    const char* end = format.data() + format.size();
    for (const char* at = format.data(); at != end; ++at) {
        if (*at == '{') {
            std::size_t index = 0;
            const auto [stop, error] = std::from_chars(at + 1, end, index);
            // The test for the end must come before `stop` is read, as in "{1" with nothing behind
            // it. With two arguments, "{2}" fails the last test and is copied literally.
            if (error == std::errc() && stop != end && *stop == '}' && index < arguments.size()) {
                result += arguments[index];
                // The loop's increment then steps past the closing brace. Inserted text is not
                // scanned again, so an argument containing "{0}" stays as it is.
                at = stop;
                continue;
            }
        }
        result += *at;
    }
    return result;
}

} // namespace saltmarrow
