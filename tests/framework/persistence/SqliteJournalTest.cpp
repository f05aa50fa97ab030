#include "framework/persistence/sqlite/SqliteJournal.h"
#include "engine/base/Files.h"
#include "framework/persistence/sqlite/SqliteDatabase.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace saltmarrow::tolvane {
namespace {

using enum SqliteFieldType;

class SqliteJournalTest : public EngineTest {
protected:
    SqliteJournalTest()
    {
        SqliteTable notes("notes", "id", Int);
        notes.AddField("text", String, false);
        database.emplace(SqliteSchema("harbour", notes));
        for (int id = 1; id <= 3; ++id)
            Write(id, std::string(3000, 'a'));
    }

    void Write(int id, const std::string& text)
    {
        database->ReplaceRowInTable("notes", {{"id", Int, id}, {"text", String, text}});
    }

    static std::string File() { return Files::InDataFolder("harbour.db"); }

    // The journal of a write that was cut short once it had spilled into the file, and had made it longer, which
    // changes its first page; the file is then as it was before.
    std::string JournalOfAnUnfinishedWrite()
    {
        database->Query("PRAGMA cache_size = 1;");
        database->Query("BEGIN IMMEDIATE;");
        database->Query("INSERT INTO notes VALUES (10, @text);", {{"text", String, std::string(20000, 'd')}});
        database->Query("UPDATE notes SET text = text || 'b';");
        std::string journal = *Files::Read(File() + "-journal");
        database->Query("ROLLBACK;");
        return journal;
    }

    std::optional<SqliteDatabase> database;
};

// One write after the one it was kept for, the file's counter is one on, as it would be had the write reached the
// file's first page: the file alone cannot tell the two apart.
TEST_F(SqliteJournalTest, OneWriteOldIsToldByTheMarkOfTheLastFinishedWrite)
{
    const std::string journal = JournalOfAnUnfinishedWrite();
    const std::uint32_t before = ReadChangeCounter(File()).value();
    Write(2, std::string(3000, 'c'));
    const std::uint32_t after = ReadChangeCounter(File()).value();
    ASSERT_EQ(after, before + 1);
    const std::string file = *Files::Read(File());

    EXPECT_EQ(JudgeJournal(file, journal).kind, JournalVerdict::Sound);
    EXPECT_EQ(JudgeJournal(file, journal, before).kind, JournalVerdict::Sound);
    const JournalVerdict verdict = JudgeJournal(file, journal, after);
    EXPECT_EQ(verdict.kind, JournalVerdict::Unusable);
    EXPECT_THAT(verdict.flaw, testing::HasSubstr("of an older write"));
}

// After SQLite has played a journal back, the file holds its pages; before, it held none of them.
TEST_F(SqliteJournalTest, TellsWhetherTheFileHoldsThePagesAsTheJournalKeptThem)
{
    const std::string whole = *Files::Read(File());
    const std::string journal = JournalOfAnUnfinishedWrite();
    EXPECT_TRUE(IsAsTheJournalKeptIt(whole, journal));

    std::string written = whole;
    // In the file's first page, which a write that makes the file longer changes.
    written[60] = char(written[60] + 1);
    EXPECT_FALSE(IsAsTheJournalKeptIt(written, journal));
    EXPECT_FALSE(IsAsTheJournalKeptIt(whole + std::string(4096, '\0'), journal)) << "longer than before the write";
}

} // namespace
} // namespace saltmarrow::tolvane
