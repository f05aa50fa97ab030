#pragma once

#include "game/core/design/TableKeys.h"
#include "tests/game/support/GameTest.h"

namespace saltmarrow {

// The data store and its facade on their own, holding only what the test puts in.
class StoreTest : public UnstartedGameTest {
protected:
    StoreTest()
    {
        container.BindSingle<DatabaseService>();
        container.BindSingle<DataProviderSystem>();
    }

    template <class Row>
    static void AddTable(std::vector<Row> rows)
    {
        Database().AddReadonly(TableKey<Row>::value, Table<Row>{std::move(rows)}, false, false);
    }

    static void SetPirateLevel(int level)
    {
        Database().Set(Constants::DB_KEY_PROGRESSION_DATA, ProgressionData{.pirateLevel = level}, true, false);
        Data().ClearCache();
    }

    Container container;
};

} // namespace saltmarrow
