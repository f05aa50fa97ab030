#include "engine/base/Files.h"
#include "engine/base/Lists.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "framework/app/context/Context.h"
#include "framework/datapolicy/GDPRClientServiceConsts.h"
#include "framework/persistence/sqlite/SqliteDatabase.h"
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

#include <csignal>
#include <filesystem>
#include <functional>

#include <sys/resource.h>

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

    // What stands at the save's place: a link's target, or a file's bytes.
    static std::string Fingerprint(const std::string& path)
    {
        if (std::filesystem::is_symlink(path))
            return "a link to " + std::filesystem::read_symlink(path).string();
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

// The journal of an earlier write, left beside a save that has been written since: undoing it puts old pages among
// new ones and spoils the file, so that only the copies keep the save as it was.
TEST_F(StartupTest, AnUnfinishedWriteIsUndoneOnlyAfterTheFileAndItsJournalAreCopied)
{
    WriteSavedGame({});
    WriteSavedRow("padding", R"({"value":")" + std::string(40000, 'x') + R"("})");
    const std::string journal = SavePath() + "-journal";
    const std::string capturedJournal = Files::InDataFolder("captured-journal");
    {
        tolvane::SqliteTable storage("storage", "file", tolvane::SqliteFieldType::String);
        storage.AddField("data", tolvane::SqliteFieldType::String, false);
        tolvane::SqliteDatabase writer({"saltmarrow", storage});
        // A cache of one page spills the write, so that the journal is finished and holds the pages as they were.
        writer.Query("PRAGMA cache_size = 1;");
        writer.Query("BEGIN IMMEDIATE;");
        writer.Query("UPDATE storage SET data = data || ' ';");
        std::filesystem::copy_file(journal, capturedJournal);
        writer.Query("ROLLBACK;");
    }
    WriteSavedGame({});
    std::filesystem::rename(capturedJournal, journal);
    const std::string saveBefore = *Files::Read(SavePath());
    const std::string journalBefore = *Files::Read(journal);

    EXPECT_FALSE(StartGame());
    const std::string keptSave = Files::InDataFolder("saltmarrow-unfinished.db");
    EXPECT_EQ(Files::Read(keptSave), saveBefore);
    EXPECT_EQ(Files::Read(keptSave + "-journal"), journalBefore);
    EXPECT_THAT(Application::AbortMessage(), AllOf(HasSubstr("has been undone from its journal"), HasSubstr(keptSave),
                                                   HasSubstr(keptSave + "-journal")));
    EXPECT_THAT(Application::AbortMessage(), testing::Not(HasSubstr("left as it is")));
    EXPECT_FALSE(TakeErrors().empty());
}

// SQLite passes over a journal whose start is noise and deletes it, so the message may not say that it undid anything.
TEST_F(StartupTest, AJournalThatCannotUndoTheWriteIsKeptAndSaidToHaveUndoneNothing)
{
    WriteSavedGame({});
    WriteSavedRow("padding", R"({"value":")" + std::string(40000, 'x') + R"("})");
    // Cut short by half, as by a write that never reached the end.
    std::filesystem::resize_file(SavePath(), std::filesystem::file_size(SavePath()) / 2);
    const std::string journal = SavePath() + "-journal";
    Files::WriteAtomically(journal, std::string(4096, 'x'));
    const std::string saveBefore = *Files::Read(SavePath());

    EXPECT_FALSE(StartGame());
    const std::string keptSave = Files::InDataFolder("saltmarrow-unfinished.db");
    EXPECT_EQ(Files::Read(keptSave), saveBefore);
    EXPECT_EQ(Files::Read(keptSave + "-journal"), std::string(4096, 'x'));
    EXPECT_EQ(Files::Read(SavePath()), saveBefore);
    EXPECT_THAT(Application::AbortMessage(), AllOf(HasSubstr("its journal has not undone"), HasSubstr(keptSave)));
    EXPECT_THAT(Application::AbortMessage(), testing::Not(HasSubstr("has been undone")));
    EXPECT_FALSE(TakeErrors().empty());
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

// While it lives, the kernel lets no file grow, as on a full disk: a write fails rather than ending the process.
class NoRoom {
public:
    NoRoom()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit none = before;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoom() { setrlimit(RLIMIT_FSIZE, &before); }
    NoRoom(const NoRoom&) = delete;
    NoRoom& operator=(const NoRoom&) = delete;

private:
    rlimit before{};
};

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

INSTANTIATE_TEST_SUITE_P(Rows, DamagedSaveTest,
                         testing::Values(DamagedRow{"player_data", R"({"value":{"curr)"},
                                         DamagedRow{"crew_data", R"({"value":null,"persist":true})"},
                                         DamagedRow{"runtime_reef",
                                                    R"({"value":{"runtimeGridObjects":3},"persist":true})"},
                                         DamagedRow{"default_data", R"({"value":false,"persist":true})"}),
                         [](auto& info) { return std::string(info.param.key); });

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
