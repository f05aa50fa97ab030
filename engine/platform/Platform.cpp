/*
 * Answers for the desktop's locale, network and browser, each with an override that is asked
 * before the system. Addresses go to xdg-open in a child process, and a detached thread waits for
 * each child. A failure it sees is queued under a mutex, and Update takes the queue and runs the
 * callbacks on the thread that calls it. So `unopened` runs at once when OpenUrl returns false,
 * and otherwise not before a later Update.
 */
#include "engine/platform/Platform.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ifaddrs.h>
#include <mutex>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace saltmarrow {
namespace {

// Serves both ways: Language matches `localePrefix`, ToString looks for `language`. The plain
// "zh_" has to stand behind the four longer Chinese prefixes, or "zh_TW" would end there as
// Chinese.
struct LanguageRow {
    SystemLanguage language;
    std::string_view name;
    std::string_view localePrefix;
};

// The first row whose prefix fits counts.
constexpr LanguageRow kLanguages[] = {
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh_TW"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh_HK"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh_CN"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh_SG"},
    {SystemLanguage::Chinese, "Chinese", "zh_"},
    {SystemLanguage::Dutch, "Dutch", "nl_"},
    {SystemLanguage::English, "English", "en_"},
    {SystemLanguage::French, "French", "fr_"},
    {SystemLanguage::German, "German", "de_"},
    {SystemLanguage::Italian, "Italian", "it_"},
    {SystemLanguage::Japanese, "Japanese", "ja_"},
    {SystemLanguage::Korean, "Korean", "ko_"},
    {SystemLanguage::Polish, "Polish", "pl_"},
    {SystemLanguage::Portuguese, "Portuguese", "pt_"},
    {SystemLanguage::Russian, "Russian", "ru_"},
    {SystemLanguage::Spanish, "Spanish", "es_"},
    {SystemLanguage::Swedish, "Swedish", "sv_"},
    {SystemLanguage::Turkish, "Turkish", "tr_"},
};

std::optional<std::string> localeOverride;
// Atomic because Reachability may be called from any thread.
std::atomic<std::optional<NetworkReachability>> reachabilityOverride;
std::function<void(const std::string&)> urlOpener;

std::string_view Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The system lists an entry for each address of an interface, and `ifa_addr` may be null. Only an
// IP address on a running interface other than loopback counts.
bool IsConnected(const ifaddrs& entry)
{
    const bool hasAddress =
        entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
}

// The answers of openers that found nothing to open an address with, for the main thread. Never destroyed, since an
// opener's waiter may outlive the rest of the program.
struct Unopened {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
};

Unopened& UnopenedAddresses()
{
    static Unopened* const unopened = new Unopened;
    return *unopened;
}

bool OpenOnDesktop(std::string url, std::function<void()> unopened)
{
    // An opener that fails does so at once. One that runs the browser itself lasts as long as the browser, and the
    // end of that, however it goes, says nothing of whether the page opened.
    static constexpr auto kAnswersWithin = std::chrono::seconds(10);
    std::string opener = "xdg-open";
    // posix_spawnp wants writable arguments with a null at the end, which is why the address comes
    // by value. It stays a single argument, whatever characters it holds.
    char* arguments[] = {opener.data(), url.data(), nullptr};
    pid_t child = 0;
    // The callback has not been moved yet, and calling it is left to OpenUrl.
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    std::thread([child, unopened = std::move(unopened), start = std::chrono::steady_clock::now()] {
        int status = 0;
        const bool waited = waitpid(child, &status, 0) == child;
        const bool opened = waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // Exit status 3 after one second queues the answer; the same after a minute does not. The
        // wait above also clears the ended child from the process table.
        if (waited && !opened && unopened && std::chrono::steady_clock::now() - start < kAnswersWithin) {
            Unopened& answers = UnopenedAddresses();
            const std::scoped_lock lock(answers.mutex);
            answers.calls.push_back(unopened);
        }
    }).detach();
    return true;
}

} // namespace

std::string ToString(SystemLanguage language)
{
    for (const LanguageRow& row : kLanguages) {
        if (row.language == language)
            return std::string(row.name);
    }
    return "Unknown";
}

const PackageInfo& Platform::Package()
{
    static const PackageInfo package{"com.tolvane.saltmarrow", "Saltmarrow", SALTMARROW_VERSION, SALTMARROW_BUILD};
    return package;
}

std::string Platform::Locale()
{
    if (localeOverride)
        return *localeOverride;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view value = Environment(variable);
        // "de_AT.UTF-8" and "de_AT@euro" both become "de_AT".
        const std::string_view locale = value.substr(0, value.find_first_of(".@"));
        if (locale.find('_') != std::string_view::npos)
            return std::string(locale);
        // An unset or empty variable passes the question on, but a set one without a country, such
        // as "C", settles it: LC_ALL=C gives "en_US" even when LANG is "de_DE".
        if (!value.empty())
            break;
    }
    return "en_US";
}

SystemLanguage Platform::Language()
{
    const std::string locale = Locale();
    for (const LanguageRow& row : kLanguages) {
        if (locale.starts_with(row.localePrefix))
            return row.language;
    }
    return SystemLanguage::Unknown;
}

NetworkReachability Platform::Reachability()
{
    if (const auto forced = reachabilityOverride.load())
        return *forced;
    ifaddrs* interfaces = nullptr;
    // When the system will not say, requests get their chance.
    if (getifaddrs(&interfaces) != 0)
        return NetworkReachability::ViaLocalAreaNetwork;
    NetworkReachability best = NetworkReachability::NotReachable;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const bool isModem = std::string_view(entry->ifa_name).starts_with("ww");
        // std::max relies on the order of the enumerators: with a modem and a cable both up, the
        // local network wins.
        if (IsConnected(*entry))
            best = std::max(best, isModem ? NetworkReachability::ViaCarrierDataNetwork
                                          : NetworkReachability::ViaLocalAreaNetwork);
    }
    freeifaddrs(interfaces);
    return best;
}

bool Platform::OpenUrl(const std::string& url, std::function<void()> unopened)
{
    constexpr std::array<std::string_view, 4> kSchemes{"http:", "https:", "mailto:", "file:"};
    // Without a colon, find gives npos, and adding 1 wraps to 0, so the scheme is empty and is
    // refused. "HTTPS:" is accepted as "https:".
    const std::string scheme = ToLower(url.substr(0, url.find(':') + 1));
    if (Contains(kSchemes, scheme)) {
        // An override counts as success, so `unopened` is not called.
        if (urlOpener) {
            urlOpener(url);
            return true;
        }
        if (OpenOnDesktop(url, unopened))
            return true;
    }
    // The rest of an address can hold the player's identifiers.
    Log::Warning(fmt::format("Cannot open an address of the kind '{}'", scheme));
    if (unopened)
        unopened();
    return false;
}

void Platform::Update()
{
    std::vector<std::function<void()>> calls;
    {
        Unopened& answers = UnopenedAddresses();
        const std::scoped_lock lock(answers.mutex);
        // Swapped out so that the callbacks run without the lock: one may call OpenUrl, and a
        // waiting thread can add its answer meanwhile. Such an answer is left for the next Update.
        calls.swap(answers.calls);
    }
    for (const std::function<void()>& call : calls) {
        Log::Warning("The desktop found nothing to open an address with");
        call();
    }
}

void Platform::ShowFatalMessage(const std::string& message)
{
    const std::string& title = Package().displayName;
    // Standard error comes first, since the box holds the caller up until it is closed.
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    if (!Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void Platform::OverrideLocale(std::optional<std::string> locale)
{
    localeOverride = std::move(locale);
}

void Platform::OverrideReachability(std::optional<NetworkReachability> reachability)
{
    reachabilityOverride = reachability;
}

void Platform::OverrideUrlOpener(std::function<void(const std::string&)> opener)
{
    urlOpener = std::move(opener);
}

} // namespace saltmarrow
