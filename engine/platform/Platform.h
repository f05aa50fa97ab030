// What the operating system offers the game: its package's identity, the locale, the network and the browser.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace saltmarrow {

struct PackageInfo {
    std::string identifier;
    std::string displayName;
    std::string version;
    int buildNumber = 0;
};

// The numbers are fixed: stored data and the translation tables use them.
enum class SystemLanguage {
    Chinese = 6,
    Dutch = 9,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Polish = 27,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Swedish = 35,
    Turkish = 37,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The enumerator's own name: "English", "ChineseSimplified".
std::string ToString(SystemLanguage language);

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Platform {
public:
    static const PackageInfo& Package();

    // Language and country, as in "de_AT"; "en_US" when the system names none. Read anew at each call.
    static std::string Locale();
    static SystemLanguage Language();

    // Whether the machine has a network at all, not whether any server answers. Any thread.
    static NetworkReachability Reachability();
    static bool IsOnline() { return Reachability() != NetworkReachability::NotReachable; }

    // Hands an http, https, mailto or file address to the desktop, never through a shell. False when it could not.
    // The desktop's opener may find nothing to open it with only later: then `unopened` is called, on the main
    // thread at the start of a frame. It is also called, at once, when the answer is false.
    static bool OpenUrl(const std::string& url, std::function<void()> unopened = {});
    // Calls what `OpenUrl` has heard of since. Called by the engine at the start of each frame.
    static void Update();

    // Tells the player why the game cannot go on: on standard error, and in a box where there is a display.
    static void ShowFatalMessage(const std::string& message);

    // For the driver and tests; an empty value gives the answer back to the system.
    static void OverrideLocale(std::optional<std::string> locale);
    static void OverrideReachability(std::optional<NetworkReachability> reachability);
    static void OverrideUrlOpener(std::function<void(const std::string&)> opener);
};

} // namespace saltmarrow
