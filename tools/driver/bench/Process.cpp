/*
 * Forks a child that runs a function, or a program in its place, and sends the answer back through
 * a pipe. The parent reads the answer, then waits for the child; the destructor terminates and
 * reaps a child that was not yet waited for.
 */
#include "tools/driver/bench/Process.h"

#include "engine/base/Error.h"

#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace saltmarrow::driver {
namespace {

// In the child: where its answer goes.
int answerChannel = -1;

} // namespace

Process::Process(const std::function<std::string()>& work)
{
    int ends[2];
    if (pipe(ends) != 0 || (id = fork()) < 0)
        Fail("cannot start a new process: {}", std::strerror(errno));
    if (id == 0) {
        answerChannel = ends[1];
        std::string answer;
        const bool isDone = Guard("The benchmark", [&] { answer = work(); });
        _exit(isDone && write(answerChannel, answer.data(), answer.size()) >= 0 ? 0 : 1);
    }
    // While the parent held this end open, its reads would never meet the end of the answer.
    close(ends[1]);
    answers = ends[0];
}

Process Process::Program(std::vector<std::string> words)
{
    return Process([&]() -> std::string {
        std::vector<char*> pointers;
        for (std::string& word : words)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
        dup2(answerChannel, STDOUT_FILENO);
        execvp(pointers[0], pointers.data());
        _exit(127);
    });
}

Process::~Process()
{
    if (id > 0) {
        kill(id, SIGTERM);
        Succeeds();
    }
    close(answers);
}

std::string Process::ReadLine()
{
    std::string line;
    for (char next = 0; read(answers, &next, 1) == 1 && next != '\n';)
        line += next;
    return line;
}

std::string Process::ReadAll()
{
    std::string all;
    char block[1 << 16];
    for (ssize_t count; (count = read(answers, block, sizeof block)) > 0;)
        all.append(block, std::size_t(count));
    return all;
}

bool Process::Succeeds()
{
    int status = 0;
    // Clearing `id` keeps the destructor from signalling a number that the system may have given
    // to another process. Read a long answer before this: a child blocked on a full pipe never
    // ends.
    return waitpid(std::exchange(id, 0), &status, 0) > 0 && status == 0;
}

} // namespace saltmarrow::driver
