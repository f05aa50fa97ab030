/*
 * Checks what the engine leaves on disk and how it deals with the system around it, using real
 * files, links, pipes and processes. Several tests make the change through the engine, then read
 * the written file back with ReadData or drop the state held in memory, so that a value must
 * survive the trip to disk. Preferences, Settings and the environment outlive a single step, which
 * is why loops here unload, reload or remove files before the next case.
 */
#include "engine/platform/Platform.h"

#include "engine/base/Files.h"
#include "engine/platform/CrashReports.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Device.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Settings.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <sys/stat.h>

namespace saltmarrow {
namespace {

using testing::HasSubstr;
using PlatformTest = EngineTest;

// A missing file reads as empty text, so a check for some content fails on it while a check for an
// upper size passes.
std::string ReadData(std::string_view name)
{
    return Files::Read(Files::InDataFolder(name)).value_or("");
}

TEST_F(PlatformTest, PreferencesAreSavedAtPauseAndKeepTheirKinds)
{
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("whole", 2);
    Preferences::SetString("name", "Žofia \"Z\"\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    // Nothing here calls Save, so the pause has to write the file. Unload then makes the reads
    // below go back to it.
    engine->SetPaused(true);
    Preferences::Unload();

    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    // The whole number 2 was stored as a float and must still be one after the reload: asked for
    // as an int, it gives the fallback 9.
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
    EXPECT_EQ(Preferences::GetString("name"), "Žofia \"Z\"\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAsideAndAFailedSaveIsTriedAgain)
{
    // The closing brace is missing, so the text is no whole JSON object. HasKey is the first call
    // to need it, and must keep a copy aside rather than lose it.
    Files::WriteAtomically(Files::InDataFolder("preferences.json"), "{\"count\": 4");
    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_EQ(ReadData("preferences.json.damaged"), "{\"count\": 4");

    const std::string obstacle = Files::InDataFolder("preferences.json.tmp");
    // A folder at the temporary file's path cannot be opened for writing, which makes the save
    // fail until rmdir clears it.
    mkdir(obstacle.c_str(), 0700);
    Preferences::SetInt("count", 5);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(TakeErrors().size(), 1u);
    rmdir(obstacle.c_str());
    // No value is set between the two saves, so the failed one must have left the change marked as
    // unsaved.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_THAT(ReadData("preferences.json"), HasSubstr("5"));
}

// Damage that a reader without a limit would stall on or run out of memory with.
void MakeEndless(const std::string& path)
{
    std::filesystem::create_directories(Files::DataFolder());
    std::filesystem::create_symlink("/dev/zero", path);
}

// A pipe that nobody writes to, which a reader that waits would wait on for ever.
void MakePipe(const std::string& path)
{
    std::filesystem::create_directories(Files::DataFolder());
    mkfifo(path.c_str(), 0600);
}

// Some 2 MB of valid JSON with both keys the tests ask for: if it were read after all, "count"
// would exist and the address would be a row of x.
void MakeHuge(const std::string& path)
{
    Files::WriteAtomically(path, R"({"support": {"address": ")" + std::string(2 << 20, 'x') + R"("}, "count": 4})");
}

TEST_F(PlatformTest, PreferencesThatNeverEndOrAreHugeOrArePipesAreSetAside)
{
    for (const auto make : {MakeEndless, MakePipe, MakeHuge}) {
        const std::string path = Files::InDataFolder("preferences.json");
        make(path);
        Preferences::Unload();
        EXPECT_FALSE(Preferences::HasKey("count"));
        EXPECT_FALSE(std::filesystem::exists(path));
        // The link has to be asked about first: the other two checks follow it to a device, which
        // is neither a regular file nor a pipe.
        EXPECT_TRUE(std::filesystem::is_symlink(path + ".damaged") ||
                    std::filesystem::is_regular_file(path + ".damaged") || std::filesystem::is_fifo(path + ".damaged"));
        std::filesystem::remove(path + ".damaged");
    }
}

TEST_F(PlatformTest, PlayersSettingsThatNeverEndOrAreHugeOrArePipesAreIgnored)
{
    for (const auto make : {MakeEndless, MakePipe, MakeHuge}) {
        const std::string path = Files::InDataFolder("settings.json");
        make(path);
        Settings::Reload();
        EXPECT_EQ(Settings::Get("support.address"), "support@saltmarrow.example");
        std::filesystem::remove(path);
    }
    // The last reload in the loop still saw a bad file; this one runs with none there.
    Settings::Reload();
}

TEST_F(PlatformTest, TheDataFolderHasOneUserAtATime)
{
    {
        // The lock lasts as long as its object, and a second one is refused even within the same
        // process. The end of the block frees it.
        const DataFolderLock first;
        EXPECT_THROW(DataFolderLock{}, Error);
    }
    EXPECT_NO_THROW(DataFolderLock{});
}

TEST_F(PlatformTest, TheLogFileStaysUnderItsCapAndKeepsTheLatestLines)
{
    const LogFile file(1000);
    // The text alone comes to 1490 characters, and 1690 with line ends, so the cap of 1000 is
    // passed at least once.
    for (int i = 0; i < 200; ++i)
        Log::Info(fmt::format("line {}", i));
    EXPECT_THAT(ReadData("log.txt"), HasSubstr("line 199"));
    EXPECT_LE(ReadData("log.txt").size(), 1000u);
    // The older file must be nearly full: it may be set aside only when the next line no longer
    // fits.
    EXPECT_THAT(ReadData("log.old.txt").size(), testing::AllOf(testing::Gt(900u), testing::Le(1000u)));
}

TEST_F(PlatformTest, ACrashLeavesAReportWithTheLatestLines)
{
    const auto crash = [] {
        CrashReports::Install();
        CrashReports::SetUserIdentifier("sailor-7");
        for (int i = 0; i < 9000; ++i)
            CrashReports::Log(fmt::format("note {}", i));
        CrashReports::TestCrash();
    };
    // The crash runs in a child process, so the handlers and the abort leave the test itself
    // alone, and only the report on disk comes back.
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
    const std::string report = ReadData("crash_report.txt");
    EXPECT_THAT(report, HasSubstr("sailor-7"));
    EXPECT_THAT(report, testing::EndsWith("note 8999\nTest crash\n"));
}

TEST_F(PlatformTest, TheLocaleAndLanguageComeFromTheEnvironment)
{
    const std::array<std::string, 3> cases[] = {{"de_AT.UTF-8", "de_AT", "German"},
                                                {"C.UTF-8", "en_US", "English"},
                                                {"zh_TW", "zh_TW", "ChineseTraditional"},
                                                {"fi_FI@euro", "fi_FI", "Unknown"}};
    for (const auto& [setting, locale, language] : cases) {
        // LC_ALL outranks the other locale variables, so the machine's own setting does not
        // matter. Each round also shows that the value is not kept from the one before.
        setenv("LC_ALL", setting.c_str(), 1);
        EXPECT_EQ(Platform::Locale(), locale);
        EXPECT_EQ(ToString(Platform::Language()), language);
    }
    unsetenv("LC_ALL");
}

TEST_F(PlatformTest, AnAddressReachesTheOpenerAsOneArgument)
{
    // printf repeats its format for each argument, so a single bar at the end proves a single
    // argument. Split at the space there would be two bars, and a shell would have replaced $(id).
    const std::string opener = UseDesktopOpener("printf '%s|' \"$@\" > \"$0.seen\"");
    EXPECT_FALSE(Platform::OpenUrl("--help"));
    EXPECT_TRUE(Platform::OpenUrl("mailto:a@b?body=$(id); x"));
    EXPECT_TRUE(WaitUntil([&] { return Files::Read(opener + ".seen") == "mailto:a@b?body=$(id); x|"; }));
}

// The desktop's opener ends at once when it has nothing to open an address with; a page that opens says nothing.
TEST_F(PlatformTest, AnAddressThatNothingOpensIsToldOfOnTheMainThread)
{
    // Pairs of the opener's exit code and how many times the callback must run.
    for (const auto& [exit, told] : {std::pair{3, 1}, {0, 0}}) {
        const std::string opener = UseDesktopOpener(fmt::format("touch \"$0.ran\"\nexit {}", exit));
        std::remove((opener + ".ran").c_str());
        int unopened = 0;
        EXPECT_TRUE(Platform::OpenUrl("https://example.org/terms", [&] { ++unopened; }));
        EXPECT_TRUE(WaitUntil([&] { return Files::Exists(opener + ".ran"); }));
        // Its waiter hears of its end a moment later.
        WaitUntil([&] { return unopened >= told; }, 2);
        // With exit code 0 the wait above ends at once, as 0 >= 0. The pause and the step give a
        // wrong call the time to show up.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Step();
        EXPECT_EQ(unopened, told) << "an opener that ends with " << exit;
    }
    int refused = 0;
    EXPECT_FALSE(Platform::OpenUrl("javascript:alert(1)", [&] { ++refused; }));
    EXPECT_EQ(refused, 1) << "at once";
}

TEST_F(PlatformTest, TheSystemsOwnDescriptionsAreUnderstood)
{
    EXPECT_THAT(Device::OperatingSystem(), testing::Not(HasSubstr("\"")));
    // More than 1,048,576, which tells bytes from kilobytes: a process of 30 MB would give only
    // about 30,000 in the latter.
    EXPECT_GT(Device::Memory().resident, 1 << 20);
}

} // namespace
} // namespace saltmarrow
