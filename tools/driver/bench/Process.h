// A child process, which does not outlive its holder.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace saltmarrow::driver {

class Process {
public:
    // Runs `work` in a copy of this process. What it returns is the process's answer.
    explicit Process(const std::function<std::string()>& work);
    // Runs a program from the PATH. What it prints is its answer.
    static Process Program(std::vector<std::string> words);
    Process(const Process&) = delete;
    ~Process();

    pid_t Id() const { return id; }
    // The first line of the answer; empty when the process ended without one.
    std::string ReadLine();
    // The whole answer, once the process has closed it.
    std::string ReadAll();
    // Waits for the end; false after a failure.
    bool Succeeds();

private:
    pid_t id = 0;
    int answers = -1;
};

} // namespace saltmarrow::driver
