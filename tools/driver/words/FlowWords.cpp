// Words that wait, check and repeat.
#include "tools/driver/Script.h"
#include "tools/driver/Session.h"

#include <cstdio>

namespace saltmarrow::driver {
namespace {

// Gives scripts their control flow: checks, waits, conditional and repeated lines, and remembered
// answers. A condition is parsed once and then tested as often as needed, and it also supplies
// what was seen for the failure message. Lines nested after "do" or a count go back through
// RunLine, so these words can contain one another.
constexpr float kDefaultPatience = 10;

float TimeLimit(Arguments& arguments)
{
    return arguments.Accept("within") ? arguments.Seconds() : kDefaultPatience;
}

void Expect(Session& session, Arguments& arguments)
{
    Condition condition(session, arguments);
    if (!condition.Holds())
        Fail("found '{}'", condition.Seen());
}

void Wait(Session& session, Arguments& arguments)
{
    if (!arguments.Accept("until"))
        return session.StepSeconds(arguments.Seconds());
    Condition condition(session, arguments);
    // Read after the condition, because "within" follows it in the line.
    const float limit = TimeLimit(arguments);
    if (!session.StepUntil([&] { return condition.Holds(); }, limit))
        Fail("still '{}' after {} s", condition.Seen(), limit);
}

void If(Session& session, Arguments& arguments)
{
    Condition condition(session, arguments);
    arguments.Require("do");
    const Arguments line = arguments.Rest();
    if (condition.Holds())
        RunLine(session, line);
}

// The condition is tested before the first try, so the line may not run at all. With "tries 3" it
// runs up to three times, and the word fails if the fourth test does not hold either.
void Until(Session& session, Arguments& arguments)
{
    Condition condition(session, arguments);
    const int limit = arguments.Accept("tries") ? arguments.Integer("a count") : 50;
    arguments.Require("do");
    const Arguments line = arguments.Rest();
    for (int tries = 0; !condition.Holds(); ++tries) {
        if (tries == limit)
            Fail("still '{}' after {} tries", condition.Seen(), limit);
        RunLine(session, line);
        // A frame passes after each try, so that the game can react before the condition is tested
        // again.
        session.Step();
    }
}

void RepeatLine(Session& session, Arguments& arguments)
{
    const int count = arguments.Integer("a count");
    const Arguments line = arguments.Rest();
    // A count of zero or less runs nothing. Unlike "until", this adds no frame between the runs.
    for (int i = 0; i < count; ++i)
        RunLine(session, line);
}

void Remember(Session& session, Arguments& arguments)
{
    const std::string name = arguments.Text("a name");
    // The "$" keeps remembered names apart from settings such as "size" in the same store of
    // options.
    session.SetOption("$" + name, ReadFact(session, arguments));
}

const bool added = Add<Word>({
    {"expect", "CONDITION", "fails unless the condition holds now", Expect},
    {"wait", "TIME | until CONDITION [within TIME]", "runs frames; the limit is 10 s unless given", Wait},
    {"frames", "COUNT", "runs that many frames",
     [](Session& session, Arguments& arguments) { session.Step(arguments.Integer("a count")); }},
    {"if", "CONDITION do LINE", "runs the line if the condition holds", If},
    {"until", "CONDITION [tries COUNT] do LINE", "runs the line until the condition holds, 50 times at most", Until},
    {"repeat", "COUNT LINE", "runs the line that many times", RepeatLine},
    {"remember", "NAME FACT", "keeps the answer, for comparing with $NAME, $NAME+5 or $NAME-5", Remember},
    {"print", "FACT", "shows the answer",
     [](Session& session, Arguments& arguments) { std::puts(ReadFact(session, arguments).c_str()); }},
});

} // namespace
} // namespace saltmarrow::driver
