// The development tool: runs the game without a window. See docs/driver.md.
#include "tools/driver/Vocabulary.h"

#include <cstdio>

int main(int count, char** words)
{
    using namespace saltmarrow::driver;
    try {
        const CommandLine line =
            CommandLine::Parse(count > 1 ? Arguments({words + 1, words + count}) : Arguments::FromLine("help"));
        return Lookup<Command>(line.command).run(line);
    } catch (...) {
        fmt::print(stderr, "{}\n", saltmarrow::DescribeCurrentException());
        return 1;
    }
}
