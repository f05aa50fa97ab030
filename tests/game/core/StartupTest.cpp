#include "engine/base/Files.h"
#include "engine/base/Lists.h"
#include "engine/json/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "framework/app/context/Context.h"
#include "framework/datapolicy/GDPRClientServiceConsts.h"
#include "framework/persistence/sqlite/SqliteDatabase.h"
#include "framework/persistence/sqlite/SqliteJournal.h"
#include "framework/services/analytics/AnalyticsConsts.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/loading/DesignTables.h"
#include "game/core/save/SaveNoticeSystem.h"
#include "game/core/startup/GameServices.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"
#include "tests/game/support/GameTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

namespace saltmarrow {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class StartupTest : public UnstartedGameTest {
protected:
    static std::string SavePath() { return Files::InDataFolder("saltmarrow.db"); }

    static std::string TablePath(const std::string& id)
    {
        const auto manifest = Resources::Load<AssetManifest>(
            Resources::Load<ApplicationConfig>(Constants::PATH_APP_CONFIG).assetManifestPath);
        return std::ranges::find(manifest.root, id, &Asset::id)->path;
    }

    // What stands at the save's place: a link's target, a pipe, or a file's bytes.
    static std::string Fingerprint(const std::string& path)
    {
        if (std::filesystem::is_symlink(path))
            return "a link to " + std::filesystem::read_symlink(path).string();
        if (std::filesystem::is_fifo(path))
            return "a pipe";
        return Files::Read(path).value_or("nothing");
    }

    void ExpectRefusal(const testing::Matcher<std::string>& message)
    {
        const std::string saveBefore = Fingerprint(SavePath());
        EXPECT_FALSE(StartGame());
        EXPECT_THAT(Application::AbortMessage(), message);
        EXPECT_TRUE(Fingerprint(SavePath()) == saveBefore) << "The save file was changed";
        EXPECT_FALSE(TakeErrors().empty());
    }
};

TEST_F(StartupTest, NewGameTakesItsRecordsFromTheTables)
{
    ASSERT_TRUE(StartGame()) << Application::AbortMessage();
    EXPECT_EQ(DesignTables().size(), 28u);
    EXPECT_FALSE(Scene::Find("LoadingScreen"));

    const GameConfig& config = *Data().GetGameConfig();
    EXPECT_EQ(Player().currentLevelId, config.initialLevel);
    EXPECT_EQ(Data().GetCurrencyData()->softCurrency, config.initialSC);
    EXPECT_GT(Player().currentShipHp, 0);
    EXPECT_EQ(Player().currentShipHp, Player().maxShipExtendedHp());

    const auto mission = Data().GetMissionProgressionData()->currentMission;
    EXPECT_NE(mission.get(), Data().GetMissionDataFromStep(mission->missionStepId).get()) << "needs its own copy";
    StepSeconds(2);
}

TEST_F(StartupTest, EveryCommandTypeIsRegistered)
{
    ASSERT_TRUE(StartGame()) << Application::AbortMessage();
    for (const char* type : {"SPAWN_ON_GRID",
                             "SPAWN_IN_ZONE",
                             "SPAWN_IN_ISLAND",
                             "OBJ_CONTAINER",
                             "UPDATE_SHIP",
                             "ENABLE_UI",
                             "ASSIGN_LOOT",
                             "SPAWN_LOOT",
                             "COLLECT_FROM_ZONE",
                             "START_DIALOG",
                             "SPAWN_CREW",
                             "COMPLETE_ARENA",
                             "COLLECT_HC",
                             "MISSION_TRIGGER",
                             "COMPLETE_ZONE",
                             "QUICK_TRAVEL_CHARGE",
                             "COLLECT_THIEF_CHEST_ZONE",
                             "SPAWN_UNLOCKED_LOOT",
                             "RESTORE_SHIP_HP",
                             "SPAWN_CREW_GOTCHA",
                             "DONT_PERSIST",
                             "COLLECT_ZONE_MAP_PIECE"})
        EXPECT_TRUE(Resolve<CommandSystem>().HasCommand(type)) << type;
}

TEST_F(StartupTest, ServicesTakeTheirTokensAndCodesFromTheSettings)
{
    ASSERT_TRUE(StartGame()) << Application::AbortMessage();
    using namespace tolvane;
    using Policy = GDPRClientServiceConsts::Context;
    const auto text = [](const char* context, const char* key) {
        return Context::GetInstance().GetData(context, key).Or<std::string>("(none)");
    };
    EXPECT_EQ(text(AnalyticsContext::NAME, AnalyticsContext::KEY__APPLICATION_ID), "riveduvezaza");
    EXPECT_EQ(text(AnalyticsContext::NAME, AnalyticsContext::AttributionAppToken), "k7mq2zpx5rbn");
    EXPECT_EQ(text(AnalyticsContext::NAME, AnalyticsContext::AttributionRevenueEventToken), "h3xv8p");
    EXPECT_EQ(text(AnalyticsContext::NAME, AnalyticsContext::AttributionEventToken), "");
    EXPECT_THAT(text(Policy::NAME, Policy::KEY__HASH_SECRET_CODE), testing::MatchesRegex("[A-Z]{6}"));
}

TEST_F(StartupTest, MalformedTableIsNamed)
{
    WriteSavedGame({});
    WriteResource(TablePath("loot_data") + ".json", R"({"root": [{"minShipLevel": "high"}]})");
    ExpectRefusal(AllOf(HasSubstr("loot_data"), HasSubstr("minShipLevel")));
}

TEST_F(StartupTest, MissingTableIsNamed)
{
    WriteSavedGame({});
    WriteResource("Data/asset_manifest.json", R"({"root": [{"id": "game_config_data", "path": "Data/nowhere"}]})");
    ExpectRefusal(HasSubstr("Data/nowhere"));
}

TEST_F(StartupTest, SaveThatIsNoDatabaseIsLeftAlone)
{
    Files::WriteAtomically(SavePath(), std::string(4096, 'x'));
    ExpectRefusal(HasSubstr(SavePath()));
}

struct UnfitSave {
    const char* damage;
    const char* reason;
};

class UnfitSaveTest : public StartupTest, public testing::WithParamInterface<UnfitSave> {
protected:
    static void MakeNotes()
    {
        tolvane::SqliteTable notes("notes", "id", tolvane::SqliteFieldType::Int);
        tolvane::SqliteDatabase({"saltmarrow", notes})
            .ReplaceRowInTable("notes", {{"id", tolvane::SqliteFieldType::Int, 1}});
    }

    static void Damage(std::string_view damage)
    {
        if (damage == "WithoutItsTable") {
            WriteSavedGame({});
            MakeNotes();
            tolvane::SqliteDatabase({"saltmarrow", tolvane::SqliteTable("notes", "id", tolvane::SqliteFieldType::Int)})
                .Query("DROP TABLE storage;");
        } else if (damage == "OfAnotherProgram") {
            MakeNotes();
        } else if (damage == "WithOtherColumns") {
            // Nothing in it yet, as in a save whose first write never came.
            tolvane::SqliteTable storage("storage", "file", tolvane::SqliteFieldType::String);
            storage.AddField("data", tolvane::SqliteFieldType::String, false);
            storage.AddField("owner", tolvane::SqliteFieldType::Int, true);
            tolvane::SqliteDatabase({"saltmarrow", storage});
        } else if (damage == "DatabaseWithNoTables") {
            tolvane::SqliteDatabase({"saltmarrow", tolvane::SqliteTable("notes", "id", tolvane::SqliteFieldType::Int)})
                .Query("DROP TABLE notes;");
        } else if (damage == "LinkedToDevZero") {
            std::filesystem::create_directories(Files::DataFolder());
            std::filesystem::create_symlink("/dev/zero", SavePath());
        } else if (damage == "GrownPastAnySave") {
            WriteSavedGame({});
            std::filesystem::resize_file(SavePath(), 64 * 1024 * 1024 + 1);
        }
    }
};

// None of these may become a new game that writes over the file, nor stall the start.
TEST_P(UnfitSaveTest, IsRefusedAndLeftAlone)
{
    Damage(GetParam().damage);
    ExpectRefusal(AllOf(HasSubstr(SavePath()), HasSubstr(GetParam().reason)));
}

INSTANTIATE_TEST_SUITE_P(Files, UnfitSaveTest,
                         testing::Values(UnfitSave{"WithoutItsTable", "has no table \"storage\""},
                                         UnfitSave{"OfAnotherProgram", "has no table \"storage\""},
                                         UnfitSave{"WithOtherColumns", "has the columns file, data, owner"},
                                         UnfitSave{"DatabaseWithNoTables", "has no table \"storage\""},
                                         UnfitSave{"LinkedToDevZero", "not a plain file"},
                                         UnfitSave{"GrownPastAnySave", "longer than"}),
                         [](auto& info) { return std::string(info.param.damage); });

// While it lives, the kernel lets no file grow past `bytes`, as on a full disk. The game, not the test, keeps the
// signal that the kernel sends then from ending the process.
class NoRoom {
public:
    explicit NoRoom(rlim_t bytes = 0)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit none = before;
        none.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoom() { setrlimit(RLIMIT_FSIZE, &before); }
    NoRoom(const NoRoom&) = delete;
    NoRoom& operator=(const NoRoom&) = delete;

private:
    rlimit before{};
};

// The lines logged while it lives.
class LogCapture {
public:
    LogCapture()
    {
        Kept().clear();
        Log::AddListener(&Keep);
    }
    ~LogCapture() { Log::RemoveListener(&Keep); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const { return Kept(); }

private:
    static std::vector<std::string>& Kept()
    {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Keep(LogType, std::string_view line) { Kept().emplace_back(line); }
};

// The save's table, as the game makes it.
tolvane::SqliteDatabase OpenStorage()
{
    tolvane::SqliteTable storage("storage", "file", tolvane::SqliteFieldType::String);
    storage.AddField("data", tolvane::SqliteFieldType::String, false);
    return tolvane::SqliteDatabase({"saltmarrow", storage});
}

struct JournalDamage {
    const char* name;
    // Done to the journal of a write that was cut short.
    void (*damage)(const std::string& journal);
    const char* flaw;

    friend void PrintTo(const JournalDamage& damage, std::ostream* out) { *out << damage.name; }
};

// A save beside the journal of a write that was cut short.
class UnfinishedWrite : public StartupTest {
public:
    static std::string Journal() { return SavePath() + "-journal"; }
    static std::string KeptSave() { return Files::InDataFolder("saltmarrow-unfinished.db"); }

    // The file and its journal as a write cut short leaves them: 9,999 gold and a padding row, which were never
    // committed, partly in the file, and the pages as they were before in the journal.
    // Gives the length of the file before the write.
    static std::uintmax_t LeaveUnfinishedWrite(bool spillsIntoTheFile = true)
    {
        WriteSavedGame({.currentLevelId = Constants::CAMP_LEVEL_ID,
                        .currentIslandLevelId = Constants::CAMP_LEVEL_ID,
                        .currentZoneLevelId = "zone_level_0",
                        .currentShipLevelId = "ship_level_0"});
        const std::uintmax_t lengthBefore = std::filesystem::file_size(SavePath());
        const std::string capturedSave = Files::InDataFolder("captured.db");
        const std::string capturedJournal = Files::InDataFolder("captured.db-journal");
        {
            tolvane::SqliteDatabase writer = OpenStorage();
            // A cache of one page spills the write into the file, once the journal holds the pages as they were and
            // is on the disk. A large one keeps the write in memory, and the journal as it is before that.
            writer.Query(spillsIntoTheFile ? "PRAGMA cache_size = 1;" : "PRAGMA cache_size = 1000;");
            writer.Query("BEGIN IMMEDIATE;");
            writer.Query("UPDATE storage SET data = @data WHERE file = 'currency_data';",
                         {{"data", tolvane::SqliteFieldType::String,
                           R"({"value":)" + ToJsonText(CurrencyData{.softCurrency = 9999}) + R"(,"persist":true})"}});
            writer.Query(
                "INSERT INTO storage VALUES ('padding', @data);",
                {{"data", tolvane::SqliteFieldType::String, R"({"value":")" + std::string(40000, 'x') + R"("})"}});
            std::filesystem::copy_file(SavePath(), capturedSave);
            std::filesystem::copy_file(Journal(), capturedJournal);
            writer.Query("ROLLBACK;");
        }
        std::filesystem::rename(capturedSave, SavePath());
        std::filesystem::rename(capturedJournal, Journal());
        return lengthBefore;
    }

    // Rows changed in place, which spill into the file before the write has changed the file's first page, so that
    // the journal lacks that page.
    static void LeaveInPlaceWrite()
    {
        WriteSavedGame({.currentLevelId = Constants::CAMP_LEVEL_ID,
                        .currentIslandLevelId = Constants::CAMP_LEVEL_ID,
                        .currentZoneLevelId = "zone_level_0",
                        .currentShipLevelId = "ship_level_0"});
        for (const char* key : {"filler_a", "filler_b"})
            WriteSavedRow(key, R"({"value":")" + std::string(3000, 'a') + R"("})");
        {
            tolvane::SqliteDatabase writer = OpenStorage();
            writer.Query("PRAGMA cache_size = 1;");
            writer.Query("BEGIN IMMEDIATE;");
            writer.Query("UPDATE storage SET data = replace(data, 'a', 'b') WHERE file LIKE 'filler_%';");
            std::filesystem::copy_file(SavePath(), Files::InDataFolder("captured.db"));
            std::filesystem::copy_file(Journal(), Files::InDataFolder("captured.db-journal"));
            writer.Query("ROLLBACK;");
        }
        std::filesystem::rename(Files::InDataFolder("captured.db"), SavePath());
        std::filesystem::rename(Files::InDataFolder("captured.db-journal"), Journal());
    }

    // The page numbers that the first segment of the journal holds.
    static std::vector<std::uint32_t> JournalledPages()
    {
        const std::string bytes = *Files::Read(Journal());
        const auto read32 = [&](std::size_t at) {
            return std::uint32_t(static_cast<unsigned char>(bytes[at])) << 24 |
                   std::uint32_t(static_cast<unsigned char>(bytes[at + 1])) << 16 |
                   std::uint32_t(static_cast<unsigned char>(bytes[at + 2])) << 8 |
                   std::uint32_t(static_cast<unsigned char>(bytes[at + 3]));
        };
        std::vector<std::uint32_t> pages;
        for (std::uint32_t record = 0; record < read32(8); ++record)
            pages.push_back(read32(read32(20) + record * (read32(24) + 8)));
        return pages;
    }
};

class UnfinishedWriteTest : public UnfinishedWrite, public testing::WithParamInterface<JournalDamage> {};

TEST_F(UnfinishedWriteTest, IsUndoneFromASoundJournalAfterTheFileAndTheJournalAreCopied)
{
    LeaveUnfinishedWrite();
    const std::string saveBefore = *Files::Read(SavePath());
    const std::string journalBefore = *Files::Read(Journal());

    ASSERT_TRUE(StartGame()) << Application::AbortMessage();
    EXPECT_EQ(Data().GetCurrencyData()->softCurrency, 0);
    EXPECT_FALSE(Database().HasKey("padding"));
    EXPECT_EQ(Files::Read(KeptSave()), saveBefore);
    EXPECT_EQ(Files::Read(KeptSave() + "-journal"), journalBefore);
    EXPECT_FALSE(std::filesystem::exists(Journal()));
    // The file held part of the write, which was undone.
    EXPECT_NE(Files::Read(SavePath()), saveBefore);
}

// SQLite undoes the write in place, so a disk too full for the copies does not stop it. The first save then tells of
// the full disk.
TEST_F(UnfinishedWriteTest, IsUndoneWhenThereIsNoRoomToCopyTheFileFirst)
{
    const std::uintmax_t lengthBefore = LeaveUnfinishedWrite();
    const LogCapture log;
    {
        // Room for the file as long as it was before the write, which is all that undoing it needs.
        const NoRoom room(lengthBefore);
        EXPECT_FALSE(StartGame());
    }
    EXPECT_THAT(Application::AbortMessage(), HasSubstr("the disk is full"));
    EXPECT_THAT(Application::AbortMessage(), testing::Not(HasSubstr("journal")));
    EXPECT_THAT(SavedRow("currency_data"), testing::Not(HasSubstr("9999")));
    EXPECT_EQ(SavedRow("padding"), "");
    EXPECT_TRUE(OpenStorage().IsIntact());
    EXPECT_FALSE(std::filesystem::exists(KeptSave())) << "a part of a copy would pass for the save";
    EXPECT_FALSE(std::filesystem::exists(KeptSave() + "-journal"));
    EXPECT_THAT(log.Lines(), testing::Contains(AllOf(HasSubstr("has been undone from its journal"),
                                                     HasSubstr("No copy"), HasSubstr("the disk is full"))));
    TakeErrors();
}

struct PassedOverJournal {
    const char* name;
    // Left beside a good save, whose first write had or had not begun.
    void (*leave)(const std::string& journal);

    friend void PrintTo(const PassedOverJournal& journal, std::ostream* out) { *out << journal.name; }
};

class PassedOverJournalTest : public UnfinishedWrite, public testing::WithParamInterface<PassedOverJournal> {};

// SQLite plays a journal back only when its first byte is not zero: a crash before the header reached the disk, or a
// journal kept after its write ended, leave the save as it was.
TEST_P(PassedOverJournalTest, LeavesTheSaveWholeAndIsNotSpokenOf)
{
    WriteSavedGame({.currentLevelId = Constants::CAMP_LEVEL_ID,
                    .currentIslandLevelId = Constants::CAMP_LEVEL_ID,
                    .currentZoneLevelId = "zone_level_0",
                    .currentShipLevelId = "ship_level_0"});
    GetParam().leave(Journal());
    const LogCapture log;

    ASSERT_TRUE(StartGame()) << Application::AbortMessage();
    EXPECT_EQ(Data().GetCurrencyData()->softCurrency, 0);
    EXPECT_FALSE(Database().HasKey("padding"));
    EXPECT_FALSE(std::filesystem::exists(KeptSave()));
    EXPECT_THAT(log.Lines(), testing::Not(testing::Contains(HasSubstr("journal"))));
    EXPECT_TRUE(OpenStorage().IsIntact());
}

INSTANTIATE_TEST_SUITE_P(Journals, PassedOverJournalTest,
                         testing::Values(PassedOverJournal{"HeaderNotYetOnTheDisk",
                                                           [](const std::string&) {
                                                               // Its count and mark are written once the journal is on
                                                               // the disk.
                                                               UnfinishedWrite::LeaveUnfinishedWrite(false);
                                                           }},
                                         PassedOverJournal{"OfZeroBytes28",
                                                           [](const std::string& journal) {
                                                               Files::WriteAtomically(journal, std::string(28, '\0'));
                                                           }},
                                         PassedOverJournal{"OfZeroBytes512",
                                                           [](const std::string& journal) {
                                                               Files::WriteAtomically(journal, std::string(512, '\0'));
                                                           }},
                                         PassedOverJournal{"OfZeroBytes4608",
                                                           [](const std::string& journal) {
                                                               Files::WriteAtomically(journal, std::string(4608, '\0'));
                                                           }}),
                         [](auto& info) { return std::string(info.param.name); });

// A journal whose pages are not the file's, though sound in themselves, leaves the file damaged once it is played
// back: nothing then says that the write was undone.
TEST_F(UnfinishedWriteTest, ThatLeavesTheFileDamagedIsNotSaidToHaveBeenUndone)
{
    LeaveUnfinishedWrite();
    const std::vector<std::uint32_t> journalled = JournalledPages();
    const auto second = std::ranges::find(journalled, 2u);
    ASSERT_NE(second, journalled.end());
    std::string journal = *Files::Read(Journal());
    // The header of the second page as the journal kept it, which its checksum does not cover.
    const std::size_t sectorSize = 512;
    journal.replace(sectorSize + std::size_t(second - journalled.begin()) * (4096 + 8) + 4, 8, 8, '\xff');
    Files::WriteAtomically(Journal(), journal);

    EXPECT_FALSE(StartGame());
    EXPECT_THAT(Application::AbortMessage(),
                AllOf(HasSubstr("was played back"), HasSubstr(KeptSave()), testing::Not(HasSubstr("undone"))));
    EXPECT_EQ(Files::Read(KeptSave() + "-journal"), journal);
    TakeErrors();
}

// Nothing in such a journal tells which write it was kept for, but the file's first page is still the one that the
// write began from, and so has the length that the journal kept.
TEST_F(UnfinishedWriteTest, WithoutTheFirstPageIsUndoneWhileTheFileIsAsTheWriteFoundIt)
{
    LeaveInPlaceWrite();
    ASSERT_THAT(JournalledPages(), AllOf(testing::Not(testing::IsEmpty()), testing::Not(testing::Contains(1u))));
    ASSERT_NE(Files::Read(SavePath())->find(std::string(3000, 'b')), std::string::npos) << "the write is in the file";

    ASSERT_TRUE(StartGame()) << Application::AbortMessage();
    EXPECT_EQ(Database().Get<std::string>("filler_a"), std::string(3000, 'a'));
    EXPECT_EQ(Database().Get<std::string>("filler_b"), std::string(3000, 'a'));
}

// Played back after saves that made the file longer, it would undo them.
TEST_F(UnfinishedWriteTest, WithoutTheFirstPageIsRefusedOnceALaterWriteHasMadeTheFileLonger)
{
    LeaveInPlaceWrite();
    std::filesystem::rename(Journal(), Journal() + ".aside");
    WriteSavedRow("later", R"({"value":")" + std::string(20000, 'x') + R"("})");
    std::filesystem::rename(Journal() + ".aside", Journal());
    ASSERT_THAT(JournalledPages(), testing::Not(testing::Contains(1u)));

    ExpectRefusal(AllOf(HasSubstr("of an older write"), HasSubstr("remove the journal")));
    EXPECT_TRUE(std::filesystem::exists(Journal()));
}

// SQLite would pass over such a journal, or mix it into a file that it does not belong to, and play on with part of a
// write in the file. It is refused before SQLite opens the file, which keeps the file and the journal as they were.
TEST_P(UnfinishedWriteTest, FromAJournalThatCannotUndoItIsRefusedWithBothLeftAsTheyWere)
{
    LeaveUnfinishedWrite();
    GetParam().damage(Journal());
    const std::string saveBefore = Fingerprint(SavePath());
    const std::string journalBefore = Fingerprint(Journal());

    EXPECT_FALSE(StartGame());
    EXPECT_EQ(Fingerprint(SavePath()), saveBefore);
    EXPECT_EQ(Fingerprint(Journal()), journalBefore);
    EXPECT_THAT(Application::AbortMessage(),
                AllOf(HasSubstr(SavePath()), HasSubstr(GetParam().flaw), HasSubstr("remove the journal " + Journal())));
    EXPECT_THAT(Application::AbortMessage(), testing::Not(HasSubstr("undone from")));
    if (std::filesystem::is_regular_file(Journal())) {
        EXPECT_THAT(Application::AbortMessage(), AllOf(HasSubstr(KeptSave()), HasSubstr(KeptSave() + "-journal")));
        EXPECT_EQ(Files::Read(KeptSave()), saveBefore);
    }
    EXPECT_FALSE(TakeErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Journals, UnfinishedWriteTest,
    testing::Values(JournalDamage{"GarbledAtItsStart",
                                  [](const std::string& journal) {
                                      std::string bytes = *Files::Read(journal);
                                      bytes.replace(0, 24, "noise where a header was!");
                                      Files::WriteAtomically(journal, bytes);
                                  },
                                  "is garbled at its start"},
                    JournalDamage{"CutShort",
                                  [](const std::string& journal) {
                                      std::filesystem::resize_file(journal, std::filesystem::file_size(journal) / 2);
                                  },
                                  "has been cut short"},
                    JournalDamage{"RandomBytes",
                                  [](const std::string& journal) {
                                      std::string bytes(std::filesystem::file_size(journal), '\0');
                                      std::uint32_t state = 12345;
                                      for (char& byte : bytes)
                                          byte = char((state = state * 1103515245 + 12345) >> 24);
                                      Files::WriteAtomically(journal, bytes);
                                  },
                                  "is garbled"},
                    // The save has been written twice since, as when the journal stayed while a copy was put back.
                    JournalDamage{"OfAnOlderWrite",
                                  [](const std::string& journal) {
                                      // Aside while the file is written, as SQLite would otherwise take it up.
                                      std::filesystem::rename(journal, journal + ".aside");
                                      OpenStorage().Query(R"(UPDATE storage SET data = data || ' ';)");
                                      OpenStorage().Query(R"(UPDATE storage SET data = data || ' ';)");
                                      std::filesystem::rename(journal + ".aside", journal);
                                  },
                                  "of an older write"},
                    // SQLite would play back none of its pages, and only cut the file to its length before.
                    JournalDamage{"CountZeroed",
                                  [](const std::string& journal) {
                                      std::string bytes = *Files::Read(journal);
                                      bytes.replace(8, 4, 4, '\0');
                                      Files::WriteAtomically(journal, bytes);
                                  },
                                  "is garbled in its header"},
                    // The file's first page is not the one that the journal kept, though its counter is.
                    JournalDamage{"OfAnotherSaveWithTheSameCounter",
                                  [](const std::string& journal) {
                                      const std::string save = Files::InDataFolder("saltmarrow.db");
                                      std::string file = *Files::Read(save);
                                      const std::string bytes = *Files::Read(journal);
                                      const auto firstPage = bytes.find("SQLite format 3");
                                      file.replace(0, 100, bytes, firstPage, 100);
                                      file[60] = char(file[60] + 1);
                                      Files::WriteAtomically(save, file);
                                  },
                                  "is that of another file"},
                    JournalDamage{"APipe",
                                  [](const std::string& journal) {
                                      std::filesystem::remove(journal);
                                      mkfifo(journal.c_str(), 0600);
                                  },
                                  "is not a plain file"}),
    [](auto& info) { return std::string(info.param.name); });

// A journal beside the save of a write that began before the mark is older than the last save, which it would undo.
TEST_F(StartupTest, KeepsAMarkOfItsLastFinishedWriteBesideTheSave)
{
    ASSERT_TRUE(StartGame()) << Application::AbortMessage();
    const auto markIsTheFilesCounter = [] {
        return Files::Read(SavePath() + "-last-write") ==
               fmt::format("{:010}\n", tolvane::ReadChangeCounter(SavePath()).value());
    };
    EXPECT_TRUE(markIsTheFilesCounter());
    Data().GetCurrencyData()->softCurrency = 77;
    Database().Flush();
    EXPECT_TRUE(markIsTheFilesCounter());
}

TEST_F(StartupTest, SaveThatCannotBeWrittenIsTriedAgainAndReportedAtQuit)
{
    ASSERT_TRUE(StartGame());
    // The journal of a transaction cannot be made where a folder is.
    const std::string journal = SavePath() + "-journal";
    const auto flushWith = [&](int gold) {
        Data().GetCurrencyData()->softCurrency = gold;
        Database().Flush();
        return Database().FlushFailure();
    };
    std::filesystem::create_directory(journal);
    EXPECT_THAT(flushWith(1), HasSubstr(SavePath()));
    std::filesystem::remove(journal);
    EXPECT_EQ(flushWith(2), "");

    std::filesystem::create_directory(journal);
    engine->Quit();
    EXPECT_THAT(Application::AbortMessage(), HasSubstr("cannot be saved"));
    EXPECT_FALSE(TakeErrors().empty());
}

// What the notice over the game says, or nothing while it is not up.
std::string SaveNotice()
{
    GUIService& gui = Container::Current().Resolve<GUIService>();
    if (!Contains(gui.globalActivePanels(), std::string(GUIPanels::kSaveNotice)))
        return {};
    const Handle<GUIPanelView> panel = gui.GetPanelView(GUIPanels::kSaveNotice);
    return panel->Object()->Find("Head")->GetComponent<Label>()->Text() + " " +
           panel->ViewObject("save_notice_reason")->GetComponent<Label>()->Text();
}

struct SaveTrouble {
    const char* name;
    // Takes the room or the right away, and gives it back when the returned thing is let go.
    std::function<std::shared_ptr<void>()> takeAway;
    const char* reason;

    friend void PrintTo(const SaveTrouble& trouble, std::ostream* out) { *out << trouble.name; }
};

class SaveNoticeTest : public StartupTest, public testing::WithParamInterface<SaveTrouble> {};

TEST_P(SaveNoticeTest, StaysUpWhileSavingFailsAndGoesOnceAllThatWasPlayedIsSaved)
{
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(SaveNotice(), "");
    {
        const std::shared_ptr<void> trouble = GetParam().takeAway();
        Data().GetCurrencyData()->softCurrency = 4321;
        Database().Flush();
        StepSeconds(0.5f);
        EXPECT_THAT(SaveNotice(), AllOf(HasSubstr("not being saved"), HasSubstr(GetParam().reason)));
        // Tried again, and still failing.
        Data().GetCurrencyData()->softCurrency = 5432;
        StepSeconds(float(SaveNoticeSystem::kRetrySeconds) * 2);
        EXPECT_THAT(SaveNotice(), HasSubstr("not being saved"));
    }
    EXPECT_THAT(SavedRow("currency_data"), testing::Not(HasSubstr("5432")));
    // No save point comes; the next try writes what was played in between.
    StepSeconds(float(SaveNoticeSystem::kRetrySeconds) + 0.5f);
    EXPECT_EQ(SaveNotice(), "");
    EXPECT_THAT(SavedRow("currency_data"), HasSubstr("5432"));
    EXPECT_FALSE(TakeErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Troubles, SaveNoticeTest,
                         testing::Values(SaveTrouble{"FullDisk",
                                                     [] { return std::shared_ptr<void>(std::make_shared<NoRoom>()); },
                                                     "The disk is full"},
                                         // The journal of a transaction cannot be made where a folder is.
                                         SaveTrouble{"FolderInTheWay",
                                                     [] {
                                                         const std::string journal =
                                                             Files::InDataFolder("saltmarrow.db-journal");
                                                         std::filesystem::create_directory(journal);
                                                         return std::shared_ptr<void>(nullptr, [journal](void*) {
                                                             std::filesystem::remove(journal);
                                                         });
                                                     },
                                                     "cannot be written to"}),
                         [](auto& info) { return std::string(info.param.name); });

struct DamagedRow {
    const char* key;
    const char* data;
};

class DamagedSaveTest : public StartupTest, public testing::WithParamInterface<DamagedRow> {};

TEST_P(DamagedSaveTest, IsNeverReplacedByANewGame)
{
    WriteSavedGame({});
    WriteSavedRow(GetParam().key, GetParam().data);
    ExpectRefusal(AllOf(HasSubstr(SavePath()), HasSubstr(GetParam().key)));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedSaveTest,
    testing::Values(DamagedRow{"player_data", R"({"value":{"curr)"},
                    DamagedRow{"crew_data", R"({"value":null,"persist":true})"},
                    DamagedRow{"runtime_reef", R"({"value":{"runtimeGridObjects":3},"persist":true})"},
                    DamagedRow{"default_data", R"({"value":false,"persist":true})"},
                    // Rows that read as JSON, but whose records have lost all their members.
                    DamagedRow{"runtime_island_level_0", R"({"value":{},"isReadonly":false,"persist":true})"},
                    DamagedRow{"currency_data", R"({"value":{"gold":5},"persist":true})"},
                    DamagedRow{"progression_data", R"({"value":{},"persist":true})"}),
    [](auto& info) { return std::string(info.param.key); });

struct OutOfRange {
    const char* key;
    const char* path;
    std::int64_t number;
    const char* reason;

    friend void PrintTo(const OutOfRange& range, std::ostream* out)
    {
        *out << range.key << '/' << range.path << " = " << range.number;
    }
};

// Saves of a game in progress, edited as by hand, or by an older or a damaged game.
class EditedSave : public StartupTest {
protected:
    static PlayerData AtTheCamp()
    {
        return {.lastSessionDate = DateTime::Now(),
                .currentLevelId = Constants::CAMP_LEVEL_ID,
                .currentIslandLevelId = Constants::CAMP_LEVEL_ID,
                .currentZoneLevelId = "zone_level_0",
                .currentShipLevelId = "ship_level_0"};
    }

    static void WriteGameInProgress()
    {
        PlayerData player = AtTheCamp();
        player.activeShopItems.push_back(std::make_shared<ActiveShopItem>(ActiveShopItem{"coin_1", 2, 1}));
        WriteSavedGame(player);
        ExpeditionProgressionData expeditions;
        expeditions.AddExpedition({.expeditionId = "expedition_pearl_dive", .currentTime = 60});
        WriteSavedRecord("expedition_progression_data", expeditions);
        WriteSavedRecord("members_details_indexes", std::vector<CrewMemberDetailsIndexes>{{.uniqueId = 4}});
        RuntimeLevelData reef{.levelId = "reef"};
        reef.runtimeGridObjects.push_back(std::make_shared<RuntimeGridObjectData>(
            RuntimeGridObjectData{.id = "sawmill_0", .orderList = {{{"log_1", 1, 3}}}}));
        WriteSavedRecord("runtime_reef", reef);
    }

    // Takes one member of a saved record out, at a path such as "activeShopItems/0/index".
    static void TakeOutMember(const std::string& key, const std::string& path)
    {
        JsonDocument row = JsonDocument::Parse(SavedRow(key), key);
        const Json::json_pointer pointer("/value/" + path);
        row.Root()[pointer.parent_pointer()].erase(pointer.back());
        WriteSavedRow(key, row.Dump());
    }

    static void PutNumber(const std::string& key, const std::string& path, std::int64_t number)
    {
        JsonDocument row = JsonDocument::Parse(SavedRow(key), key);
        row.Root()[Json::json_pointer("/value/" + path)] = number;
        WriteSavedRow(key, row.Dump());
    }
};

class EditedSaveTest : public EditedSave, public testing::WithParamInterface<OutOfRange> {};

// A game saved before a member was added to its record has no such member, and must go on as it was.
TEST_F(EditedSaveTest, ASaveWhoseRecordsLackAMemberOpensWithThatMembersDefault)
{
    PlayerData player = AtTheCamp();
    player.hasOpenedItemShop = true;
    player.mapPieces = 4;
    player.activeShopItems.push_back(std::make_shared<ActiveShopItem>(ActiveShopItem{"coin_1", 2, 1}));
    // Once the camp is found, the game goes there and does without the current island.
    WriteSavedGame(player, {.pirateLevel = 3, .visitedIslands = {Constants::CAMP_LEVEL_ID}});
    WriteSavedRecord("currency_data", CurrencyData{.softCurrency = 777, .hardCurrency = 9});
    TakeOutMember("player_data", "currentIslandLevelId");
    TakeOutMember("player_data", "hasOpenedItemShop");
    TakeOutMember("player_data", "activeShopItems/0/amountLeft");
    TakeOutMember("currency_data", "hardCurrency");
    TakeOutMember("progression_data", "zoneAreasUnlocked");

    ASSERT_TRUE(StartGame()) << Application::AbortMessage();
    EXPECT_FALSE(Player().hasOpenedItemShop);
    EXPECT_EQ(Player().mapPieces, 4);
    ASSERT_EQ(Player().activeShopItems.size(), 1u);
    EXPECT_EQ(Player().activeShopItems[0]->objectId, "coin_1");
    EXPECT_EQ(Player().activeShopItems[0]->amountLeft, 0);
    EXPECT_EQ(Data().GetCurrencyData()->softCurrency, 777);
    EXPECT_EQ(Data().GetCurrencyData()->hardCurrency, 0);
    EXPECT_EQ(Data().GetProgressionData()->pirateLevel, 3);
}

// The members that the game cannot do without: every start goes to the current island until the camp has been found,
// and lays out the ship, and the first voyage goes to the zone.
class LostLevelTest : public EditedSave, public testing::WithParamInterface<const char*> {};

TEST_P(LostLevelTest, IsRefusedWithPlainAdviceAndTheSaveUntouched)
{
    WriteSavedGame(AtTheCamp());
    TakeOutMember("player_data", GetParam());
    ExpectRefusal(AllOf(HasSubstr(SavePath()),
                        HasSubstr(fmt::format("player_data: {} is \"\", which is no level", GetParam())),
                        HasSubstr("Put a copy of it in its place")));
}

INSTANTIATE_TEST_SUITE_P(Members, LostLevelTest,
                         testing::Values("currentIslandLevelId", "currentShipLevelId", "currentZoneLevelId"),
                         [](auto& info) { return std::string(info.param); });

// The edges of each range are the game's own: the top pirate level, reached at the end, has no row of its own.
TEST_F(EditedSaveTest, TheLastOfEachRangeOpens)
{
    WriteGameInProgress();
    PutNumber("progression_data", "pirateLevel", 12);
    PutNumber("player_data", "currentOpponentRank", 5);
    PutNumber("player_data", "activeShopItems/0/index", 5);
    PutNumber("crew_data", "shipCrewSize", 7);
    PutNumber("expedition_progression_data", "expeditionInProgress/0/rewardIndex", 2);
    PutNumber("members_details_indexes", "0/surnameIndex", 15);
    ASSERT_TRUE(StartGame()) << Application::AbortMessage();
    EXPECT_EQ(Data().GetProgressionData()->pirateLevel, 12);
}

// A number that no design table has room for stops the start with the same advice as other damage, and leaves the save
// as it was, rather than stopping the game wherever the number is first used.
TEST_P(EditedSaveTest, ANumberOutOfItsRangeIsRefusedWithPlainAdviceAndTheSaveUntouched)
{
    WriteGameInProgress();
    PutNumber(GetParam().key, GetParam().path, GetParam().number);
    ExpectRefusal(AllOf(HasSubstr(SavePath()), HasSubstr(GetParam().key),
                        HasSubstr(fmt::format("is {}, but", GetParam().number)), HasSubstr(GetParam().reason),
                        HasSubstr("Put a copy of it in its place")));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, EditedSaveTest,
    testing::Values(OutOfRange{"progression_data", "pirateLevel", -1, "the pirate levels go from 0 to 12"},
                    OutOfRange{"progression_data", "pirateLevel", 99999, "the pirate levels go from 0 to 12"},
                    OutOfRange{"progression_data", "pirateXp", -40, "cannot be below 0"},
                    OutOfRange{"currency_data", "hardCurrency", -1, "cannot be below 0"},
                    OutOfRange{"player_data", "currentOpponentRank", 6, "the ranks of the Most Wanted go from 0 to 5"},
                    OutOfRange{"player_data", "activeShopItems/0/index", 6, "the slots of the shop go from 0 to 5"},
                    OutOfRange{"crew_data", "shipCrewSize", -2, "the sizes of the ship's crew go from 0 to 7"},
                    OutOfRange{"expedition_progression_data", "expeditionInProgress/0/rewardIndex", 3,
                               "the tiers of the expedition's rewards go from 0 to 2"},
                    OutOfRange{"members_details_indexes", "0/surnameIndex", 16,
                               "the rows of the crew members' details go from 0 to 15"},
                    OutOfRange{"runtime_reef", "runtimeGridObjects/0/orderList/0/amount", -1, "cannot be below 0"}),
    [](auto& info) {
        std::string name = fmt::format("{}_{}_{}", info.param.key, info.param.path, info.param.number);
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_F(StartupTest, DeletedDataDoesNotComeBack)
{
    ASSERT_TRUE(StartGame());
    Preferences::SetInt("volume", 3);
    ASSERT_TRUE(Files::Exists(SavePath()) && Files::Exists(Files::InDataFolder("version_log")));

    GameServices::OnDeleteDataFromDevice();
    Database().Set("complete_intro", true, true, true);
    StepSeconds(0.5f);
    engine->Quit();

    EXPECT_FALSE(Files::Exists(SavePath()));
    EXPECT_FALSE(Files::Exists(Files::InDataFolder("version_log")));
    EXPECT_FALSE(Preferences::HasKey("volume"));
}

} // namespace
} // namespace saltmarrow
