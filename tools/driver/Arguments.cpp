/*
 * Turns words into typed values, from front to back. The number readers take a word through Text,
 * which moves the position on, and hand the conversion to Parsed, which fails with both the
 * expected kind and the word found. CommandLine uses the same reader to sort words into a command,
 * options and operands, and can turn them back into words.
 */
#include "tools/driver/Arguments.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace saltmarrow::driver {
namespace {

template <class T>
T Parsed(std::optional<T> value, std::string_view what, std::string_view word)
{
    if (!value)
        Fail("expected {}, not '{}'", what, word);
    return *value;
}

} // namespace

Arguments Arguments::FromLine(std::string_view line)
{
    constexpr std::string_view kBlanks = " \t\r";
    std::vector<std::string> words;
    std::size_t start = line.find_first_not_of(kBlanks);
    while (start != line.npos && line[start] != '#') {
        const bool isQuoted = line[start] == '"';
        // The increment steps over the opening quote, so start and end enclose only the text
        // between the quotes, which may hold blanks, a "#" or nothing. Without quotes a "#" inside
        // a word stays: a#b is one word.
        const std::size_t end = isQuoted ? line.find('"', ++start) : line.find_first_of(kBlanks, start);
        if (isQuoted && end == line.npos)
            Fail("a quotation is not closed");
        words.emplace_back(line.substr(start, end - start));
        // The end of the line is checked first because npos + 1 wraps to 0, which would read the
        // line again from its beginning.
        start = end == line.npos ? end : line.find_first_not_of(kBlanks, end + 1);
    }
    return Arguments(std::move(words));
}

bool Arguments::Accept(std::string_view word)
{
    // A word that does not match stays where it is, so OnOrOff can try "off" after "on" and
    // Require can quote it.
    if (IsEmpty() || words[next] != word)
        return false;
    ++next;
    return true;
}

void Arguments::Require(std::string_view word)
{
    if (!Accept(word))
        Fail("expected '{}', not '{}'", word, Peek());
}

void Arguments::RequireEnd() const
{
    if (!IsEmpty())
        Fail("did not expect '{}'", Peek());
}

std::string Arguments::Text(std::string_view what)
{
    if (IsEmpty())
        Fail("expected {}", what);
    return words[next++];
}

float Arguments::Number(std::string_view what)
{
    const std::string word = Text(what);
    return Parsed(ParseFloat(word), what, word);
}

int Arguments::Integer(std::string_view what)
{
    const std::string word = Text(what);
    return Parsed(ParseInt(word), what, word);
}

float Arguments::Seconds()
{
    constexpr std::pair<char, float> kUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string word = Text("a time");
    // The suffix is cut off before parsing, but an error still quotes the whole word. "1.5m" gives
    // 1.5 * 60 = 90; a word without a suffix is read below as plain seconds.
    for (const auto& [suffix, seconds] : kUnits) {
        if (word.ends_with(suffix))
            return Parsed(ParseFloat(word.substr(0, word.size() - 1)), "a time", word) * seconds;
    }
    return Parsed(ParseFloat(word), "a time", word);
}

bool Arguments::OnOrOff()
{
    if (Accept("on"))
        return true;
    Require("off");
    return false;
}

Arguments Arguments::Rest()
{
    // The copy keeps the position, so it begins at the first word not yet taken.
    Arguments rest = *this;
    next = words.size();
    return rest;
}

CommandLine CommandLine::Parse(Arguments arguments)
{
    CommandLine line{arguments.Text("a sub-command")};
    while (!arguments.IsEmpty()) {
        const std::string word = arguments.Text("a word");
        // An option takes the next word whatever it looks like, even one that starts with "--",
        // and a repeated option keeps its last value. A single dash makes no option, so -5 is an
        // operand.
        if (word.starts_with("--"))
            line.options[word.substr(2)] = arguments.Text("a value for " + word);
        else
            line.operands.push_back(word);
    }
    return line;
}

std::vector<std::string> CommandLine::ToWords() const
{
    std::vector<std::string> words{command};
    // Operands come before options, and the map sorts options by name, so the order may differ
    // from the one typed; Parse still reads the same values back.
    words.insert(words.end(), operands.begin(), operands.end());
    for (const auto& [name, value] : options)
        words.insert(words.end(), {"--" + name, value});
    return words;
}

std::string CommandLine::Option(const std::string& name, const std::string& fallback) const
{
    const auto found = options.find(name);
    return found == options.end() ? fallback : found->second;
}

int CommandLine::IntegerOption(const std::string& name, int fallback) const
{
    // The fallback is turned into text and parsed like a given value, so a given value that is no
    // whole number throws instead of yielding the fallback.
    return Arguments({Option(name, std::to_string(fallback))}).Integer("a whole number for --" + name);
}

const std::string& CommandLine::OnlyOperand(std::string_view what) const
{
    if (operands.size() != 1)
        Fail("{} takes one {}", command, what);
    return operands.front();
}

} // namespace saltmarrow::driver
