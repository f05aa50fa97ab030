// The debug console's buttons and values, in builds that have the console.
#ifdef SALTMARROW_DEBUG_TOOLS

#include "engine/base/Lists.h"
#include "engine/debug/DebugConsole.h"
#include "tools/driver/Session.h"
#include "tools/driver/Vocabulary.h"

namespace saltmarrow::driver {
namespace {

// As a press of its button, or as typing into its box.
void UseConsole(Session& session, Arguments& arguments)
{
    const std::string name = arguments.Text("an option of the debug console");
    const DebugOption* option =
        FindIf(DebugConsole::Options(), [&](const DebugOption& each) { return each.name == name; });
    if (!option)
        Fail("the debug console has no option '{}'", name);
    if (std::string* const* text = std::get_if<std::string*>(&option->subject))
        **text = arguments.Text("a text");
    else if (int* const* number = std::get_if<int*>(&option->subject))
        **number = arguments.Integer("a number");
    else
        std::get<Action>(option->subject)();
    arguments.RequireEnd();
    session.Step();
}

const bool addedWords = Add<Word>({
    {"console", "OPTION [VALUE]", "presses that button of the debug console, or types the value into its box",
     UseConsole},
});

} // namespace
} // namespace saltmarrow::driver

#endif
