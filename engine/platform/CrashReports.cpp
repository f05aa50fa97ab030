/*
 * Gathers log lines in a fixed ring and, on a fatal signal or on request, writes them to a file
 * with a heading, a reason and the stack. An uncaught exception is logged first and then aborts,
 * which leads into the signal path. Install has to come before SetUserIdentifier, because it sets
 * the user back to "unknown"; it also fixes the path of the crash file.
 */
#include "engine/platform/CrashReports.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/platform/Platform.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace saltmarrow {
namespace {

// Everything that a report holds is laid out beforehand, since a signal handler may not allocate.
struct Notes {
    std::string crashFile;
    std::string heading;
    std::array<char, 32 * 1024> ring{};
    std::size_t logged = 0;
};

std::mutex notesMutex;
Notes notes;

void Put(int file, std::string_view text)
{
    [[maybe_unused]] const auto ignored = write(file, text.data(), text.size());
}

// Takes no lock: RecordNonFatal already holds it, and a signal handler could wait forever for one
// held by the code it interrupted.
void WriteReport(const char* path, std::string_view reason)
{
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    Put(file, notes.heading);
    Put(file, reason);
    Put(file, "\n\nStack:\n");
    std::array<void*, 64> frames;
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);

    Put(file, "\nLatest log lines:\n");
    const std::string_view ring(notes.ring.data(), notes.ring.size());
    // `logged` counts every byte ever put in, so its remainder is the next place to write and,
    // once the ring is full, the place of the oldest byte. After 32770 bytes `end` is 2: the
    // report gets bytes 2 to 32767, then 0 and 1.
    const std::size_t end = notes.logged % ring.size();
    if (notes.logged >= ring.size())
        Put(file, ring.substr(end));
    Put(file, ring.substr(0, end));
    close(file);
}

void OnFatalSignal(int number)
{
    WriteReport(notes.crashFile.c_str(), sigdescr_np(number));
    // SA_RESETHAND has put the default action back, and the signal stays blocked until this
    // handler returns; then the raised one ends the process.
    std::raise(number);
}

[[noreturn]] void OnTerminate()
{
    // Terminate can also be reached with no exception in flight, and then there is nothing to
    // describe.
    if (std::current_exception())
        CrashReports::Log("Uncaught exception: " + DescribeCurrentException());
    std::abort();
}

} // namespace

void CrashReports::Install()
{
    SetUserIdentifier("unknown");
    notes.crashFile = Files::InDataFolder("crash_report.txt");
    // The first stack walk loads a library, which is not safe in a handler.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // A stack of its own lets the handler report an overflow too.
    static std::array<char, 128 * 1024> handlerStack;
    const stack_t stack{.ss_sp = handlerStack.data(), .ss_size = handlerStack.size()};
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(number, &action, nullptr);
    std::set_terminate(OnTerminate);
}

void CrashReports::SetUserIdentifier(std::string_view userId)
{
    const PackageInfo& package = Platform::Package();
    const std::lock_guard lock(notesMutex);
    notes.heading = fmt::format("{} {}\nUser: {}\nReason: ", package.displayName, package.version, userId);
}

void CrashReports::Log(std::string_view line)
{
    const std::lock_guard lock(notesMutex);
    for (char character : line)
        notes.ring[notes.logged++ % notes.ring.size()] = character;
    notes.ring[notes.logged++ % notes.ring.size()] = '\n';
}

void CrashReports::RecordNonFatal(std::string_view reason)
{
    const std::string path = Files::InDataFolder("error_report.txt");
    const std::lock_guard lock(notesMutex);
    WriteReport(path.c_str(), reason);
}

void CrashReports::TestCrash()
{
    Log("Test crash");
    std::abort();
}

void CrashReports::TestNonFatal()
{
    RecordNonFatal("Test non-fatal error");
}

} // namespace saltmarrow
