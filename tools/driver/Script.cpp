/*
 * Reads a script and its includes into one flat list of lines, then runs them in turn against a
 * session. A line's first word, and the facts and aims inside it, are looked up by name, and each
 * takes its own arguments off the line. Errors travel as exceptions up to the player, which
 * reports the line and stops. Progress is kept in a session option, so it outlasts a restart.
 */
#include "tools/driver/Script.h"

#include "engine/base/Files.h"
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "tools/driver/ScreenCheck.h"
#include "tools/driver/Session.h"

#include <filesystem>

namespace saltmarrow::driver {
namespace {

constexpr int kMaxIncludeDepth = 16;
constexpr std::array<std::string_view, 7> kOperators{"=", "!=", "<", "<=", ">", ">=", "contains"};

// Includes are found relative to the folder of the file that names them. An error in an included
// file is wrapped again at the include line, so the message lists the whole chain of places.
void Load(const std::filesystem::path& path, int depth, std::vector<ScriptLine>& lines)
{
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        Fail("cannot read {}", path.string());
    // The first file has depth 0, so includes may nest 16 deep and the 17th level fails.
    if (depth > kMaxIncludeDepth)
        Fail("scripts include each other without end");
    int number = 0;
    for (const std::string& line : Split(*text, '\n')) {
        const std::string place = fmt::format("{}:{}", path.string(), ++number);
        try {
            Arguments arguments = Arguments::FromLine(line);
            if (arguments.Accept("include")) {
                Load(path.parent_path() / arguments.Text("a file"), depth + 1, lines);
            } else if (!arguments.IsEmpty()) {
                // Called only for its throw on an unknown word. Arguments are not checked until
                // the line runs.
                Lookup<Word>(arguments.Peek());
                lines.push_back({place, Trim(line)});
            }
        } catch (const Error& error) {
            Fail("{}: {}", place, error.what());
        }
    }
}

// "$name" is a remembered value, and "$name+5" or "$name-5" one that much larger or smaller.
std::string Expand(const Session& session, const std::string& word)
{
    if (!word.starts_with('$'))
        return word;
    const std::size_t sign = word.find_first_of("+-");
    // The word itself is the fallback, so getting it back means that nothing is stored. For
    // "$gold+5" the option asked for is "$gold", with its dollar sign.
    std::string value = session.Option(word.substr(0, sign), word);
    if (value == word)
        Fail("nothing is remembered as {}", word.substr(0, sign));
    if (sign == word.npos)
        return value;
    const std::optional<double> base = ParseDouble(value);
    const std::optional<double> change = ParseDouble(word.substr(sign + 1));
    if (!base || !change)
        Fail("cannot work out {} from '{}'", word, value);
    return Say(word[sign] == '+' ? *base + *change : *base - *change);
}

bool Compare(const std::string& seen, std::string_view operation, const std::string& wanted)
{
    if (operation == "contains")
        return seen.find(wanted) != seen.npos;
    const std::optional<double> left = ParseDouble(seen);
    const std::optional<double> right = ParseDouble(wanted);
    // Two numbers compare by value, so "5" equals "5.0"; anything else compares as text.
    if (operation == "=" || operation == "!=")
        return (left && right ? left == right : seen == wanted) == (operation == "=");
    if (!right)
        Fail("expected a number, not '{}'", wanted);
    // A fact that is not a number just does not hold, while a wanted value that is not one is an
    // error in the script.
    if (!left)
        return false;
    // Equal numbers satisfy only "<=" and ">=", which end in '='. With 3 and 5, "<" gives true ==
    // true, and ">" gives true == false.
    return *left == *right ? operation.ends_with('=') : (*left < *right) == operation.starts_with('<');
}

} // namespace

std::vector<ScriptLine> LoadScript(const std::string& path)
{
    std::vector<ScriptLine> lines;
    Load(path, 0, lines);
    return lines;
}

bool PlayScript(Session& session, const std::string& path)
{
    const std::vector<ScriptLine> lines = LoadScript(path);
    for (std::size_t next = std::stoul(session.Option("lines-done", "0")); next < lines.size(); ++next) {
        // Stored before the line runs, because a line that restarts the process never returns
        // here. A restart at index 4 has stored 5, where the new process goes on.
        session.SetOption("lines-done", Say(next + 1));
        try {
            RunLine(session, lines[next].text);
        } catch (...) {
            ReportFailure(session, lines[next].place + ": " + lines[next].text);
            return false;
        }
    }
    return true;
}

void ReportFailure(Session& session, const std::string& place)
{
    const std::string what = DescribeCurrentException();
    fmt::print(stderr, "{}\n    {}\n", place, what);
    if (!session.Option("shots").empty())
        Guard("Drawing the failed frame", [&] { session.Screenshot("failure"); });
    Guard("Checking the failed frame", [&] {
        for (const std::string& fault : CheckScreen()) {
            // Faults that the exception already quotes, as a failed checked screenshot does, are
            // not printed twice.
            if (what.find(fault) == what.npos)
                fmt::print(stderr, "    on the screen: {}\n", fault);
        }
    });
}

void RunLine(Session& session, std::string_view line)
{
    RunLine(session, Arguments::FromLine(line));
}

void RunLine(Session& session, Arguments line)
{
    const Word& word = Lookup<Word>(line.Text("a word"));
    // Set-up words run without launching, so they can still act before the first scene loads.
    if (!word.isSetUp)
        session.Launch();
    word.run(session, line);
    line.RequireEnd();
    session.FailOnLoggedError();
}

Condition::Condition(Session& session, Arguments& arguments) : session(session), words(arguments)
{
    // This first test is how the condition's length is found, since each fact takes its own
    // arguments. The copy in `words` was made before, and keeps them for later tests.
    Test(arguments);
}

bool Condition::Holds()
{
    Arguments arguments = words;
    return Test(arguments);
}

bool Condition::Test(Arguments& arguments)
{
    const bool isNegated = arguments.Accept("not");
    seen = ReadFact(session, arguments);
    if (Contains(kOperators, arguments.Peek())) {
        const std::string operation = arguments.Text("an operator");
        return Compare(seen, operation, Expand(session, arguments.Text("a value"))) != isNegated;
    }
    if (seen != "true" && seen != "false")
        Fail("'{}' is neither true nor false; compare it with something", seen);
    return (seen == "true") != isNegated;
}

std::string ReadFact(Session& session, Arguments& arguments)
{
    return Lookup<Fact>(arguments.Text("a fact")).read(session, arguments);
}

bool IsFactOver(const Arguments& arguments)
{
    constexpr std::array<std::string_view, 3> kSequels{"within", "tries", "do"};
    return arguments.IsEmpty() || Contains(kOperators, arguments.Peek()) || Contains(kSequels, arguments.Peek());
}

std::optional<Target> FindTarget(Session& session, Arguments& arguments)
{
    // A first word that is no known aim stays on the line, for "ui" to read as its path.
    const bool isNamed = Known<Aim>().contains(arguments.Peek());
    return Lookup<Aim>(isNamed ? arguments.Text("an aim") : "ui").find(session, arguments);
}

} // namespace saltmarrow::driver
