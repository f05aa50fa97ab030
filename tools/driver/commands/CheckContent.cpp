// The sub-command that finds faults in the design tables, maps, templates and texts.
#include "tools/driver/Session.h"
#include "tools/driver/Vocabulary.h"
#include "tools/driver/content/Content.h"
#include "tools/driver/content/Rules.h"

namespace saltmarrow::driver {
namespace {

int CheckContent(const CommandLine& commandLine)
{
    // Declared before the content, so it is also destroyed after it.
    const Session session(commandLine);
    Content content;
    if (content.Load()) {
        // Each group of rules has its own Attempt: an exception in one becomes a fault, and the
        // others still run. None runs when Load fails.
        for (const auto rules : {CheckThings, CheckWorld, CheckStory, CheckTemplates, CheckProgress})
            content.Attempt([&] { rules(content); });
    }
    for (const std::string& fault : content.Faults())
        fmt::print("{}\n", fault);
    fmt::print("Faults found: {}\n", content.Faults().size());
    // An error that was only logged also gives status 1, even when the list of faults is empty.
    return content.Faults().empty() && Log::ErrorCount() == 0 ? 0 : 1;
}

const bool added = Add<Command>(
    {{"check-content", "[--overlay DIR]", "reports the content's faults by file, row and field", CheckContent}});

} // namespace
} // namespace saltmarrow::driver
