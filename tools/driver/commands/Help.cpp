// The sub-command that lists the driver's vocabulary.
#include "tools/driver/Vocabulary.h"

namespace saltmarrow::driver {
namespace {

// Works for any kind of entry that Known can list and that has a usage and a help text.
template <class Entry>
void List(std::string_view heading)
{
    fmt::print("{}\n", heading);
    for (const auto& [name, entry] : Known<Entry>())
        fmt::print("  {:<48} {}\n", fmt::format("{} {}", name, entry.usage), entry.help);
}

int Help(const CommandLine&)
{
    List<Command>("Sub-commands");
    List<Word>("\nWords of a script, besides include FILE");
    List<Aim>("\nAims");
    List<Fact>("\nFacts; a CONDITION is [not] FACT [= != < <= > >= contains VALUE]");
    return 0;
}

const bool added = Add<Command>({{"help", "", "shows this list", Help}});

} // namespace
} // namespace saltmarrow::driver
