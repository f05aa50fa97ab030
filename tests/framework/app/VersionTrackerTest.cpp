/*
 * Simulates a series of app starts with different version names and checks which migrators run and
 * what the tracker records. The fixture stores the migrators in the core context, then loads a
 * real persistence service and a stub user service, all before the first Track. Each StartAs sets
 * version and build, tracks, and hands back the calls made by the migrators during that start. The
 * stored track data carries over from one start to the next, so the order of the calls within the
 * test matters.
 */
#include "framework/app/TvApp.h"
#include "framework/app/versions/TvAppVersionTracker.h"
#include "framework/persistence/PersistencyService.h"
#include "framework/persistence/adapters/PlatformPrefsAdapter.h"
#include "framework/services/identity/IUserService.h"
#include "tests/support/EngineTest.h"

namespace saltmarrow::tolvane {
namespace {

using Key = CoreAppConsts::Context;

struct User final : IUserService {
    bool isFirstInstall = true;

    const TypeInfo& Type() const override { return kType; }
    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
    std::string GetUserID() override { return {}; }
    std::string GetIDFA() override { return {}; }
    bool IsFirstInstall() override { return isFirstInstall; }
    std::string GetDeviceID() override { return {}; }
};

struct Migrator final : AbstractVersionChangeMigrator {
    static constexpr TypeInfo kType{"Test.Migrator"};
    // Static, so that the instances in the migrator list write to one log that the test can read
    // without holding them.
    static inline std::string calls;

    using AbstractVersionChangeMigrator::AbstractVersionChangeMigrator;
    const TypeInfo& Type() const override { return kType; }
    void Backup() override { calls += "backup "; }
    bool Migrate() override
    {
        calls += "migrate ";
        // Only the migration to "broken" reports a failure, which is what brings in Rollback
        // before Destroy.
        if (ToVersion() == "broken")
            Fail("Aground");
        // False alone is no failure: the migration to 1.1 also ends here and is not rolled back.
        return false;
    }
    void Rollback() override { calls += "rollback "; }
    void Destroy() override { calls += "destroy"; }
};

class VersionTrackerTest : public EngineTest {
protected:
    VersionTrackerTest()
    {
        // The step from 1.0 to 1.1 appears twice with a null between. The logging migrator comes
        // last, so its calls show that neither the empty one nor the null stops the search or the
        // run.
        const VersionChangeMigrators migrators = {
            std::make_shared<Migrator>("0.0.0", "1.0"), std::make_shared<EmptyVersionChangeMigrator>("1.0", "1.1"),
            nullptr, std::make_shared<Migrator>("1.0", "1.1"), std::make_shared<Migrator>("1.1", "broken")};
        ContextBuilder::Create().BeginContext(Key::NAME).PutData(Key::KEY__VERSION_CHANGE_MIGRATOR_MAP, migrators,
                                                                 true);
        Context::GetInstance().CreateContext("AnalyticsService");
        TvApp::InitContexts({.TvAppID = "test"});
        ServiceLocator::Instance().LoadServices({{&IPersistencyService::kType, store}, {&IUserService::kType, user}});
    }

    // Gives the migrator's calls.
    static std::string StartAs(const char* version, int build)
    {
        Context::GetInstance().PutData(Key::NAME, Key::KEY__BUNDLE_VERSION, version, true);
        Context::GetInstance().PutData(Key::NAME, Key::KEY__BUNDLE_BUILD_NUMBER, build, true);
        TvAppVersionTracker::Track();
        // Empties the log while returning it, so each start reports only its own calls.
        return std::exchange(Migrator::calls, "");
    }

    // These initialisers run before the constructor body, which hands both objects to the service
    // locator.
    std::shared_ptr<User> user = std::make_shared<User>();
    std::shared_ptr<PersistencyService> store = std::make_shared<PersistencyService>(
        std::vector<PersistencyService::Adapter>{std::make_shared<PlatformPrefsAdapter>(false, "")});
};

TEST_F(VersionTrackerTest, EachNewVersionNameIsRecordedAndMigratedOnce)
{
    // A migrator from 0.0.0 to 1.0 exists, but a first install has nothing to migrate.
    EXPECT_EQ(StartAs("1.0", 1), "");
    EXPECT_EQ(StartAs("1.0", 2), "");
    EXPECT_EQ(StartAs("1.1", 3), "backup migrate destroy");
    // A failed migration is still recorded, so the same version does not try again at the next
    // start.
    EXPECT_EQ(StartAs("broken", 4), "backup migrate rollback destroy");
    EXPECT_EQ(StartAs("broken", 4), "");

    const auto& history = TvAppVersionTracker::TrackData.VersionChangeHistory;
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].Action, VersionChangeRecord::EnumAction::INSTALL);
    // The origin is build 1, not 2: the start with version 1.0 and build 2 changed no version name
    // and so left no record.
    EXPECT_EQ(history[1].ToLogString(), R"({"index":2,"action":1,"timestamp":"1750000000","fromVersion":"1.0",)"
                                        R"("fromBuildNumber":1,"toVersion":"1.1","toBuildNumber":3})");

    // With unreadable track data and a user who is not new, the earlier version counts as 0.0.0.
    // The migrator to 1.0 therefore runs, and the history begins again with one entry.
    user->isFirstInstall = false;
    store->SetString(TvAppVersionTracker::PERSISTENCY__CORE_APP_VERSION_TRACK_DATA, "{damaged", true);
    EXPECT_EQ(StartAs("1.0", 1), "backup migrate destroy");
    EXPECT_EQ(history.size(), 1u);
}

} // namespace
} // namespace saltmarrow::tolvane
