#include "game/core/loading/SaveCheck.h"

#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"

namespace saltmarrow {

using namespace Constants;

namespace {

// The records that the first-run defaults create are saved together with "default_data", or not at all.
template <class Record>
void CheckMainRecord(DatabaseService& database, const char* key)
{
    const bool isPresent = bool(database.Find<Record>(key));
    if (isPresent != database.Get<bool>(DB_KEY_DEFAULT_DATA))
        Fail("{}: the row is missing", isPresent ? DB_KEY_DEFAULT_DATA : key);
}

void CheckOptionalRecord(DatabaseService& database, const std::string& key)
{
    if (key.starts_with(DB_KEY_RUNTIME_LEVEL_PREFIX))
        database.Find<RuntimeLevelData>(key);
    else if (key == DB_KEY_CREW_DETAILS_INDEXES)
        database.Find<std::vector<CrewMemberDetailsIndexes>>(key);
    else if (key == DB_KEY_NEW_CREW)
        database.Find<std::vector<std::int64_t>>(key);
    else if (key == "global_unique_id")
        database.Find<int>(key);
}

} // namespace

void CheckSavedRecords(DatabaseService& database)
{
    try {
        CheckMainRecord<PlayerData>(database, DB_KEY_PLAYER_DATA);
        CheckMainRecord<ProgressionData>(database, DB_KEY_PROGRESSION_DATA);
        CheckMainRecord<CurrencyData>(database, DB_KEY_CURRENCY_DATA);
        CheckMainRecord<MissionProgressionData>(database, DB_KEY_MISSION_PROGRESSION_DATA);
        CheckMainRecord<ThievesSaveData>(database, DB_KEY_THIEVES_SAVE_DATA);
        CheckMainRecord<CrewData>(database, DB_KEY_CREW_DATA);
        CheckMainRecord<ExpeditionProgressionData>(database, DB_KEY_EXPEDITION_PROGRESSION_DATA);
        CheckMainRecord<StarMissionProgressionData>(database, DB_KEY_STAR_MISSION_PROGRESSION_DATA);
        for (const std::string& key : database.PersistedKeys())
            CheckOptionalRecord(database, key);
    } catch (...) {
        database.FailOnSaveFile(DescribeCurrentException());
    }
}

} // namespace saltmarrow
