/*
 * Exercises a key-value store at three levels: the raw preferences, the adapters over platform
 * preferences and SQLite, and the service that puts adapters behind one interface. The fixture
 * plays a restart by unloading the preferences and building a new service, so what a test reads
 * afterwards has come from the disk. One pair of helpers writes and reads back a value of each
 * type, so the same expectations serve the service and both adapters. The last tests put the
 * SQLite adapter beside the platform one, and check how it is filled, compared and migrated to.
 */
#include "engine/platform/Preferences.h"
#include "engine/base/Files.h"
#include "framework/persistence/PersistencyService.h"
#include "framework/persistence/adapters/PlatformPrefsAdapter.h"
#include "framework/persistence/adapters/SqlitePrefsAdapter.h"
#include "framework/persistence/sqlite/SqliteUtilities.h"
#include "framework/services/analytics/IAnalyticsService.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace saltmarrow::tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// This is 2^53 + 1, the first whole number a double cannot hold: passed through one, it would come
// back as 9007199254740992.
constexpr std::int64_t Big = 9'007'199'254'740'993;

// Keeps the name and data of tracked events so that a test can count them; the other calls do
// nothing.
struct RecordingAnalytics final : IAnalyticsService {
    std::vector<std::pair<std::string, EventData>> events;

    const TypeInfo& Type() const override { return kType; }
    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
    AnyValue CreateServerRevenueEvent(const std::string&, int, const EventData&) override { return {}; }
    void TrackRevenue(int, const EventData&) override {}
    void TrackEvent(const std::string& name, const EventData& data) override { events.emplace_back(name, data); }
    void PublishEvent(const AnalyticsImplementationEvent&) override {}
    void DestroyAnalyticsData() override {}
};

class PreferencesTest : public EngineTest {
protected:
    PreferencesTest() { Restart(); }

    // Keeps only what has reached the disk.
    void Restart(const PersistencyService::Adapter& second = nullptr, bool onlyUseStrings = false)
    {
        // Has to come before the new service wakes, which would otherwise still find values that
        // were never flushed.
        Preferences::Unload();
        std::vector<PersistencyService::Adapter> adapters = {
            std::make_shared<PlatformPrefsAdapter>(onlyUseStrings, "")};
        // The order matters: the platform adapter stays first, and its value is the one the
        // service answers with when the two differ.
        if (second)
            adapters.push_back(second);
        // The old service is destroyed only after the new one is built, but before the new one
        // wakes.
        store = std::make_unique<PersistencyService>(adapters);
        store->Awake();
    }

    static void WriteOneOfEach(IWDataStore& to)
    {
        to.SetInt("int", -3, false);
        to.SetLong("long", Big, false);
        to.SetFloat("float", 0.1f, false);
        to.SetBool("bool", true, false);
        // Only this last write asks for a flush, and it carries the four before it to the disk as
        // well. The text contains the "||" that separates names in the stored key lists, and a
        // quote that would end a hand-made SQL literal.
        to.SetString("it's", "a#T#b#T#c || Ünï'; DROP TABLE KeyValuePair", true);
    }

    // The defaults differ from the written values, so a lost key fails here instead of passing by
    // chance.
    static void ExpectOneOfEach(IRDataStore& from)
    {
        EXPECT_EQ(from.GetInt("int", 0), -3);
        EXPECT_EQ(from.GetLong("long", 0), Big);
        EXPECT_EQ(from.GetFloat("float", 0), 0.1f);
        EXPECT_TRUE(from.GetBool("bool", false));
        EXPECT_EQ(from.GetString("it's", ""), "a#T#b#T#c || Ünï'; DROP TABLE KeyValuePair");
    }

    std::unique_ptr<PersistencyService> store;
};

TEST_F(PreferencesTest, TypedValuesSurviveARestartOnceFlushed)
{
    WriteOneOfEach(*store);
    store->SetInt("unflushed", 1, false);
    Restart();
    ExpectOneOfEach(*store);
    // Keys come back grouped by type, not in the order of writing: the text was written last, yet
    // stands before the bool.
    EXPECT_THAT(store->GetKeys(), ElementsAre("int", "long", "float", "it's", "bool"));
    // The long is on the list of text keys, whereas the int, float and bool are not.
    EXPECT_EQ(Preferences::GetString("database_string_Keys"), "long||it's");
}

TEST_F(PreferencesTest, ADamagedFileReadsAsEmpty)
{
    store->SetInt("a", 1, true);
    // The array is cut short and the last byte is not valid UTF-8. The write after the restart
    // shows that such a file does not block later saves.
    Files::WriteAtomically(Files::InDataFolder("preferences.json"), "{\"a\": [\xff");
    Restart();
    EXPECT_THAT(store->GetKeys(), IsEmpty());
    store->SetInt("a", 2, true);
    Restart();
    EXPECT_EQ(store->GetInt("a", 0), 2);
}

TEST_F(PreferencesTest, AKeyOfTwoTypesIsReadAsTheFirstAndRemovedAsBoth)
{
    store->SetString("k", "text", false);
    store->SetInt("k", 5, true);
    // The integer answers for the key, so asking for text gives the default and not a converted
    // "5".
    EXPECT_EQ(store->GetString("k", "default"), "default");
    store->Destroy();
    Restart();
    EXPECT_EQ(store->GetInt("k", 0), 5);

    // Gives the key its second type again, so Remove has two entries to clear; if one stayed,
    // HasKey would still find it.
    store->SetString("k", "text", false);
    store->Remove("k");
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_FALSE(Preferences::HasKey("k"));
}

TEST_F(PreferencesTest, DeleteAllAlsoWipesForeignEntries)
{
    // Written past the service, so none of its key lists names this entry; wiping only the listed
    // keys would leave it behind.
    Preferences::SetInt("foreign", 1);
    WriteOneOfEach(*store);
    store->DeleteAll();
    store->PersistData();
    EXPECT_THAT(store->GetKeys(), IsEmpty());
    Restart();
    EXPECT_THAT(store->GetKeys(), IsEmpty());
    EXPECT_FALSE(Preferences::HasKey("foreign"));
}

TEST_F(PreferencesTest, AFailingAdapterAndAListenerThatEditsTheListStopNothing)
{
    const auto failing = std::make_shared<PlatformPrefsAdapter>(false, "other_");
    store->AddDatabase(failing);
    // Makes a write to the second adapter fail from within, as the listener runs while "k" is
    // being set there.
    failing->AddListener("k", [](const std::string&, const StoredValue&) { Fail("Disk on fire"); });
    std::vector<StoredValue> heard;
    // Empties the list while it is being walked. The second listener still hears of 7, since that
    // round had begun; by the time 8 is set no listener is left, so one value is heard.
    store->AddListener("k", [&](const std::string&, const StoredValue&) { store->ResetListeners(); });
    store->AddListener("k", [&](const std::string&, const StoredValue& value) { heard.push_back(value); });
    store->SetInt("k", 7, false);
    store->SetInt("k", 8, false);
    EXPECT_EQ(heard, std::vector<StoredValue>{7});
}

TEST_F(PreferencesTest, TextOnlyModeStoresTextsUnderItsPrefix)
{
    PlatformPrefsAdapter adapter(true, "p");
    WriteOneOfEach(adapter);
    ExpectOneOfEach(adapter);
    // The shortest text that reads back as the same float, not the longer 0.100000001.
    EXPECT_EQ(Preferences::GetString("pfloat"), "0.1");
    // In this mode all five keys are on the text list, in the order of writing. The prefix goes
    // before the list's own name, not before the names in it.
    EXPECT_EQ(Preferences::GetString("pdatabase_string_Keys"), "int||long||float||bool||it's");
    // Text that is no number throws instead of giving the default.
    EXPECT_THROW(adapter.GetInt("it's", 0), Error);
    EXPECT_THROW(adapter.Set("k", CustomValue{"Parrot", "Polly"}), Error);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PreferencesTest, TheSqliteAdapterKeepsEveryKindAndConvertsOnlyText)
{
    SqlitePrefsAdapter writer("p");
    WriteOneOfEach(writer);
    // Not flushed, yet the second adapter finds it, so this store does not wait for a flush.
    writer.SetString("digits", "12", false);

    SqlitePrefsAdapter reader("p");
    ExpectOneOfEach(reader);
    EXPECT_EQ(reader.GetInt("digits", 0), 12);
    // The key holds -3 as an int, and asking for a long gives the default: numbers of one kind are
    // not turned into another.
    EXPECT_EQ(reader.GetLong("int", 9), 9);
    EXPECT_EQ(reader.Get("bool", {}), StoredValue(1));
    EXPECT_THAT(reader.GetKeys(), testing::Contains("it's"));
    reader.Remove("it's");
    EXPECT_FALSE(reader.HasKey("it's"));
    reader.DeleteAll();
    EXPECT_THAT(reader.GetKeys(), IsEmpty());
}

TEST_F(PreferencesTest, TheShadowStoreIsFilledAtStartAndEachDisagreementIsReportedOnce)
{
    const auto analytics = std::make_shared<RecordingAnalytics>();
    // Booted before the second adapter joins, so that a report made while it is being filled would
    // be recorded too.
    ServiceLocator::Instance().BootService(&IAnalyticsService::kType, analytics);
    WriteOneOfEach(*store);
    Restart(std::make_shared<SqlitePrefsAdapterFuture>());
    // The literal is the float next above 1, yet exactly 1 is read back; the empty event list
    // below shows that so small a difference is not reported.
    store->SetFloat("close", 1.0000001f, false);
    EXPECT_EQ(store->GetFloat("close", 0), 1);
    ExpectOneOfEach(*store);
    EXPECT_THAT(analytics->events, IsEmpty());

    // Goes past the service, so that only the database holds 4 while the preferences keep -3. The
    // first read reports it and the second stays quiet, though both answer -3.
    SqlitePrefsAdapter("").SetInt("int", 4, false);
    EXPECT_EQ(store->GetInt("int", 0), -3);
    EXPECT_EQ(store->GetInt("int", 0), -3);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].first, "data_adapter_inconsistency");
    EXPECT_EQ(analytics->events[0].second, (EventData{{"adapter", "Sqlite"},
                                                      {"storage_key", "int"},
                                                      {"actual_data", "-3"},
                                                      {"actual_data_type", "System.Int32"},
                                                      {"data", "4"},
                                                      {"data_type", "System.Int64"},
                                                      {"sqlite_field_name", "intValue"},
                                                      {"sqlite_field_type", "Int"},
                                                      {"data_revision", "1"}}));
}

TEST_F(PreferencesTest, AMigrationCountsOnlyOnceItHasBeenWritten)
{
    PlatformPrefsAdapter source(false, "");
    WriteOneOfEach(source);
    const std::string path = SqliteUtilities::GetPathToDatabaseFile(SqlitePrefsAdapter::DB_NAME);
    // A directory in the place of the database file keeps it from being opened, so the migration
    // fails. The mark is kept in the source, and must not appear there, or the next start would
    // skip data that was never copied.
    std::filesystem::create_directories(path);
    SqlitePrefsAdapter("").MigrateFrom(source, false);
    EXPECT_FALSE(source.HasKey("_migration_completed"));
    EXPECT_EQ(TakeErrors().size(), 1u);

    std::filesystem::remove(path);
    SqlitePrefsAdapter target("");
    target.MigrateFrom(source, false);
    ExpectOneOfEach(target);
    // Added after the mark was set: the second call copies nothing, so the target never learns of
    // this key.
    source.SetInt("later", 1, false);
    target.MigrateFrom(source, false);
    EXPECT_FALSE(target.HasKey("later"));
}

} // namespace
} // namespace saltmarrow::tolvane
