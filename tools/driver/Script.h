// Reads scripts and carries out their lines; docs/driver.md describes the language.
#pragma once

#include "tools/driver/Vocabulary.h"

namespace saltmarrow::driver {

struct ScriptLine {
    std::string place; // "file:line"
    std::string text;
};

// The lines that do something, with those of included files in their places. An unknown word throws here already.
std::vector<ScriptLine> LoadScript(const std::string& path);

// Goes on where the process before a restart left off. False, after a report, when a line does not hold.
bool PlayScript(Session& session, const std::string& path);
// Prints the exception that is being handled, and draws the frame into failure.png.
void ReportFailure(Session& session, const std::string& place);

// Words can be made of other words: `RunLine(session, "tap shop_panel/close")`.
void RunLine(Session& session, std::string_view line);
void RunLine(Session& session, Arguments line);

// `[not] FACT [OPERATOR VALUE]`, to be tested any number of times.
class Condition {
public:
    // Takes the condition's words off the line.
    Condition(Session& session, Arguments& arguments);

    bool Holds();
    // What the fact said at the last test.
    const std::string& Seen() const { return seen; }

private:
    bool Test(Arguments& arguments);

    Session& session;
    Arguments words;
    std::string seen;
};

std::string ReadFact(Session& session, Arguments& arguments);
// For a fact whose last argument is optional: whether the next word belongs to the rest of the line.
bool IsFactOver(const Arguments& arguments);
// The aim's name may be left out before the path of an interface object.
std::optional<Target> FindTarget(Session& session, Arguments& arguments);

} // namespace saltmarrow::driver
