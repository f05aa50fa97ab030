/*
 * Runs a SQLite wrapper and a fluent query builder against a real database with two small tables.
 * The fixture fills them before each test, and a helper runs a query and flattens its rows into
 * one line of text, so most expectations compare whole results at a glance. The first tests cover
 * the wrapper: reopening, looking at a file, rolling back and validating. The others build
 * conditions, joins, groups and functions, and judge them mostly by the rows they select.
 */
#include "framework/persistence/query/SqliteQueryBuilder.h"
#include "framework/persistence/sqlite/SqliteDatabase.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace saltmarrow::tolvane {
namespace {

using enum SqliteFieldType;
using query::OrderType;
using query::SqliteQueryBuilder;
using testing::HasSubstr;

// Pasted unescaped into a statement, the quote would end the literal, the second line would match
// every row, and the dashes would hide the rest.
constexpr const char* Tricky = "O'Hara\nOR 1=1 --";

// The last argument of AddField tells whether the column may be null: a sailor can be without a
// ship but not without a name.
SqliteSchema CrewSchema()
{
    SqliteTable crew("crew", "id", Int);
    crew.AddField("name", String, false);
    crew.AddField("ship", Int, true);
    SqliteTable ships("ships", "id", Int);
    ships.AddField("title", String, false);
    SqliteSchema schema("harbour", crew);
    schema.AddTable(ships);
    return schema;
}

SqliteRow Sailor(std::int64_t id, SqliteValue name, SqliteValue ship = {})
{
    return {{"id", Int, id}, {"name", String, name}, {"ship", Int, ship}};
}

class SqliteTest : public EngineTest {
protected:
    SqliteTest()
    {
        // The rows are chosen so that each kind of join gives another result: ship 20 has no row
        // in the other table, Dot has no ship, and ship 30 has no crew.
        database.ReplaceRowsInTable(
            "crew", {Sailor(1, "Anne", 10), Sailor(2, "Bart", 10), Sailor(3, Tricky, 20), Sailor(4, "Dot")});
        database.ReplaceRowsInTable(
            "ships", {{{"id", Int, 10}, {"title", String, "Gull"}}, {{"id", Int, 30}, {"title", String, "Wreck"}}});
    }

    // Columns joined by commas and rows by blanks.
    std::string Run(const ISqliteCommandBuilder& builder)
    {
        std::vector<std::string> rows;
        const SqliteQueryResult result = database.Query(builder).value();
        for (const SqliteQueryResultRow& row : result.rows) {
            std::vector<std::string> values;
            // A null becomes empty text, so "4," is Dot without a ship.
            for (const auto& [column, value] : row.fields)
                values.push_back(ToText(value));
            rows.push_back(Join(values, ","));
        }
        // A computed column has no declared type, which the wrapper remarks on.
        for (const std::string& error : TakeErrors())
            EXPECT_THAT(error, HasSubstr("undefined SQLite field type"));
        return Join(rows, " ");
    }

    SqliteQueryBuilder& From(const std::string& table, const std::string& alias = {})
    {
        return builders.emplace_back().Select(table, alias);
    }
    SqliteQueryBuilder& Ids() { return From("crew").Fields({"id"}); }
    SqliteQueryBuilder& Anne() { return From("crew").Where({"id = 1"}); }

    SqliteDatabase database{CrewSchema()};
    // A list, since references to its builders are handed out and must stay valid while more are
    // added.
    std::list<SqliteQueryBuilder> builders;
};

TEST_F(SqliteTest, RowsComeBackExactlyAfterReopening)
{
    // An id beyond 32 bits, to show that it is not cut on the way: 2^40 is 1099511627776.
    EXPECT_EQ(database.ReplaceRowInTable("crew", Sailor(1LL << 40, Tricky)), 1);
    EXPECT_EQ(database.DeleteRowInTable("crew", {"id", Int, 1}), 1);
    // Deleting a row that is gone counts 0 rows, unlike a failure, which gives -1.
    EXPECT_EQ(database.DeleteRowInTable("crew", {"id", Int, 1}), 0);
    EXPECT_TRUE(database.TryCloseConnection());
    EXPECT_FALSE(database.Query("SELECT 1"));

    database = SqliteDatabase(CrewSchema());
    SqliteQuery last("crew");
    last.orderByFieldName = "id";
    last.orderType = SqliteOrderType::Descending;
    last.limit = 1;
    EXPECT_EQ(Run(last), std::string("1099511627776,") + Tricky + ",");
}

// Looking at what a file holds reads pragmas, whose columns have no declared type; that is no error of the file.
TEST_F(SqliteTest, AFileTellsWhetherItIsBlankAndWhatColumnsATableHasWithoutAnError)
{
    // The schema names a crew table, but with false it is not created, so the file stays blank.
    SqliteDatabase blank(SqliteSchema("blank", SqliteTable("crew", "id", Int)), false);
    EXPECT_TRUE(blank.IsBlank());
    EXPECT_THAT(blank.ColumnsOf("crew"), testing::IsEmpty());

    EXPECT_FALSE(database.IsBlank());
    EXPECT_THAT(database.ColumnsOf("crew"), testing::ElementsAre("id", "name", "ship"));
    // The name is not run as SQL: the next check still finds the table with its three columns.
    EXPECT_THAT(database.ColumnsOf("Robert'); DROP TABLE crew; --"), testing::IsEmpty());
    EXPECT_THAT(database.ColumnsOf("crew"), testing::SizeIs(3));
}

TEST_F(SqliteTest, AFailedTransactionLeavesTheEarlierRows)
{
    // The second row breaks the rule that a name is not null. The row before it must be undone and
    // the one after it never written.
    EXPECT_EQ(database.ReplaceRowsInTable("crew", {Sailor(1, "Changed"), Sailor(5, {}), Sailor(6, "Never")}), -1);
    // Taken before the next Run, which empties the error list and accepts nothing there but the
    // remark on untyped columns.
    EXPECT_EQ(TakeErrors().back(), "[SQLITE] Transaction failed -- rolling back");
    EXPECT_EQ(Run(Ids()), "1 2 3 4");
    EXPECT_EQ(Run(Anne()), "1,Anne,10");
    EXPECT_EQ(database.ReplaceRowsInTable("crew", {Sailor(5, "Eve"), Sailor(6, "Finn")}), 2);
}

TEST_F(SqliteTest, ValidationRefusesAWrongColumnBeforeAnythingIsWritten)
{
    // The switch is static and so shared by all databases; it is set back below so that later
    // tests run without it.
    SqliteDatabase::EnableSchemaValidation = true;
    EXPECT_EQ(database.ReplaceRowsInTable("crew", {Sailor(5, "Eve"), {{"id", String, "six"}}}), -1);
    EXPECT_EQ(database.DeleteRowInTable("crew", {"name", String, "Anne"}), -1);
    SqliteDatabase::EnableSchemaValidation = false;
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("does not match expected type Int"),
                                                   HasSubstr("does not match primary key id")));
    EXPECT_EQ(Run(Ids()), "1 2 3 4");
}

TEST_F(SqliteTest, Conditions)
{
    // Pins the exact text, blanks and line breaks included. End closes the condition and gives
    // back the query it belongs to.
    EXPECT_EQ(Ids().Where().Expr("name").Equals("k").End().GetCommandText(),
              "SELECT id\nFROM crew\nWHERE \n\tname = 'k' \n\n");
    EXPECT_EQ(Run(Ids().Where().Expr("name").Equals(Tricky).End()), "3");
    // Expressions in a row are joined by AND: id <= 2 and id >= 2 leaves 2.
    EXPECT_EQ(Run(Ids().Where().Expr("id").Not().GreaterThan(2).Expr("id").EqualsOr().GreaterThan(2).End()), "2");
    EXPECT_EQ(Run(Ids().Where().Expr("id").Not().EqualsOr().LowerThan(2.5).End()), "3 4");
    // LIKE ignores case for plain letters while GLOB does not. Here only Dot has no "a".
    EXPECT_EQ(Run(Ids().Where().Expr("name").Not().Like("%a%").End()), "4");
    EXPECT_EQ(Run(Ids().Where().Expr("name").Not().Glob("[AB]*").End()), "3 4");
    EXPECT_EQ(Run(Ids().Where().Expr("name").Not().In({"Anne", Tricky}).End()), "2 4");
    EXPECT_EQ(Run(Ids().Where().Expr("id").Not().Between(2, 3).End()), "1 4");
    EXPECT_EQ(Run(Ids().Where().Expr("ship").EqualsToNull().End()), "4");
    EXPECT_EQ(Run(Ids().Where({"id > 1"}).Where().Expr("ship").Equals(10).End()), "2");
    EXPECT_EQ(Run(Ids().Where().Expr("id").Equals(1).Or().Expr("id").Equals(4).End().End()), "1 4");
    // The batch is bracketed: ship 10 holds sailors 1 and 2, and of these only 2 is in "2 or 3".
    EXPECT_EQ(Run(Ids().Where().Expr("ship").Equals(10).Batch().Or({"id = 2", "id = 3"}).End().End()), "2");
}

TEST_F(SqliteTest, JoinsSubSelectsAndCompounds)
{
    const auto pairs = [&]() -> auto&
    {
        return From("crew", "c").Fields({"c.id", "s.id"});
    };
    EXPECT_EQ(Run(pairs().InnerJoin("ships", "s").Expr("c", "ship").Equals("s", "id").End()), "1,10 2,10");
    EXPECT_EQ(Run(pairs().LeftJoin("ships", "s", "c.ship = s.id")), "1,10 2,10 3, 4,");
    EXPECT_EQ(Run(pairs().RightJoin("ships", "s", "c.ship = s.id")), "1,10 2,10 ,30");
    EXPECT_EQ(Run(pairs().FullOuterJoin("ships", "s", "c.ship = s.id")), "1,10 2,10 3, 4, ,30");
    EXPECT_EQ(Run(pairs().CrossJoin("ships", "s", "c.id = 4")), "4,10 4,30");

    // Sailor 4 is left out too: a null compared with NOT IN gives null, which does not count as
    // true.
    EXPECT_EQ(Run(Ids().Where().Expr("ship").Not().In().Select("ships").Fields({"id"}).End().End()), "3");
    // The ships table has no column "ship", so the name refers to the sailor of the outer query.
    EXPECT_EQ(Run(Ids().Where().Exists().Select("ships", "s").Where({"s.id = ship"}).End().End()), "1 2");

    const auto ships = [&]() -> auto&
    {
        // The condition drops Dot's null, leaving 10, 10 and 20 to be combined with 10 and 30.
        return From("crew").Fields({"ship"}).Where({"ship > 0"});
    };
    EXPECT_EQ(Run(ships().Union().Select("ships").Fields({"id"}).End()), "10 20 30");
    EXPECT_EQ(Run(ships().UnionAll().Select("ships").Fields({"id"}).End()), "10 10 20 10 30");
    EXPECT_EQ(Run(ships().Except().Select("ships").Fields({"id"}).End()), "20");
    EXPECT_EQ(Run(ships().Intercept().Select("ships").Fields({"id"}).End()), "10");
    // A query that already has one compound refuses a second.
    EXPECT_THROW(ships().Union().End().Except(), std::logic_error);
}

TEST_F(SqliteTest, GroupsOrdersAndLimits)
{
    const auto byShip = [&]() -> auto&
    {
        return From("crew").Fields().Field("ship").Count("id").End().GroupBy("ship");
    };
    EXPECT_EQ(Run(byShip().Having().Count("id").GreaterThan(1).End()), "10,2");
    // Both ship 20 and the group without a ship have one sailor; the sum of the latter is null,
    // which the second condition removes.
    EXPECT_EQ(Run(byShip().Having({"COUNT(id) = 1"}).Having().Sum("ship").Not().EqualsToNull().End()), "20,1");
    // SQLite sorts null as the smallest value, so Dot comes last when descending; the id settles
    // the tie on ship 10.
    EXPECT_EQ(Run(Ids().OrderBy().Desc("ship").Asc("id").End()), "3 1 2 4");
    // Two rows after skipping one: of 4 3 2 1, this leaves 3 2.
    EXPECT_EQ(Run(Ids().OrderBy("id", OrderType::DESC).Limit(2, 1)), "3 2");
}

TEST_F(SqliteTest, Functions)
{
    const auto all = [&]() -> auto&
    {
        return From("crew").Fields();
    };
    EXPECT_EQ(Run(all().Sum("id").Avg("id").Min("id").Max("id").GroupConcat("id", "'", "ids").End()),
              "10,2.5,1,4,1'2'3'4");
    EXPECT_EQ(Run(all().Distinct("ship").End()), "10 20 ");
    // The null ship counts as 2, so 10 + 10 + 20 + 2 = 42.
    EXPECT_EQ(Run(all().Sum().IfNull("ship").SetExpr(2, "total").End().End()), "42");
    EXPECT_EQ(Run(all().Case("ship", "size").When(10, "big").When(20, "small").Else("none").End()),
              "big big small none");
    // The listed "id" is taken as text, not as a column, so Dot's row shows the word itself.
    EXPECT_EQ(Run(all().Coalesce({"id"}).SetField("ship").End()), "10 10 20 id");

    // SQL counts characters from 1, so two from the second of "Anne" are "nn". SetField completes
    // each function and returns to the field list, which stays open until End.
    auto& text = Anne().Fields().Substr(2, 2).SetField("name").Upper().SetField("name").Length().SetField("name");
    text.Replace("nn", "'").SetField("name").Trim("Ae").SetField("name").Instr("e").SetField("name");
    EXPECT_EQ(Run(text.End()), "nn,ANNE,4,A'e,nn,4");

    // One day after the last of 1719 falls in 1720, which shows that the modifier is applied
    // before the year is taken.
    auto& other = Anne().Fields().Strftime("%Y", {"+1 day"}).SetExpr("1719-12-31").Date().SetExpr("1720-01-02 03:04");
    EXPECT_EQ(Run(other.Abs().SetExpr(-2).Round(1).SetExpr(0.26).End()), "1720,1720-01-02,2,0.3");
}

} // namespace
} // namespace saltmarrow::tolvane
