#include "game/core/data/DatabaseService.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "framework/persistence/sqlite/SqliteDatabase.h"
#include "framework/persistence/sqlite/SqliteJournal.h"
#include "game/core/Constants.h"
#include "game/core/design/ApplicationConfig.h"
#include "game/framework/core/LogWrapper.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fmt/ranges.h>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace saltmarrow {

using tolvane::SqliteFieldType;

namespace {

constexpr char DB_TABLE_NAME[] = "storage";
constexpr char DB_PRIMARY_KEY[] = "file";
constexpr char DB_DATA_FIELD[] = "data";
// Some hundred times what a long game writes; a longer file cannot be the save.
constexpr std::uintmax_t kMaxSaveBytes = 64 * 1024 * 1024;
// The counter of the file after the game's last finished write, in ten digits and a line's end.
constexpr std::size_t kMarkBytes = 11;

// A row of the save file. Its value stays plain JSON until somebody reads it as a type.
struct SavedRow {
    JsonDocument value;
    bool isReadonly = false;
    bool persist = false;

    FIELDS(value, isReadonly, persist)
};

DBData ParseRow(const std::string& key, const std::string& text)
{
    const auto row = FromJsonText<SavedRow>(text, key);
    if (JsonIn(row.value.Root(), JsonContext{key}).IsNull())
        Fail("{}: the row has no value", key);

    DBData record = DBData::Holding(std::make_shared<JsonDocument>(row.value));
    record.isReadonly = row.isReadonly;
    record.persist = row.persist;
    return record;
}

// The text of a SavedRow, with the value written in its place rather than copied there.
std::string RowText(const DBData& record)
{
    JsonDocument row;
    const JsonOut out(row.Root());
    out.MakeObject();
    record.kind->write(out.Member("value"), record.value.get());
    WriteJson(out.Member("isReadonly"), record.isReadonly);
    WriteJson(out.Member("persist"), record.persist);
    return row.Dump();
}

// What stops a write, and what lets it go ahead, in the player's words.
struct InWords {
    std::string_view trouble;
    std::string_view mended;
};

InWords InPlayersWords(tolvane::WriteTrouble trouble)
{
    switch (trouble) {
    case tolvane::WriteTrouble::NoRoom:
        return {"the disk is full", "there is room on the disk"};
    case tolvane::WriteTrouble::NoRight:
        return {"the folder cannot be written to", "the folder can be written to"};
    default:
        return {"the save file cannot be written to", "what stops it has been put right"};
    }
}

// Gives the system's error number when the bytes cannot all be written, which a copy of a file that stops short would
// hide, and then leaves no part of them.
int WriteCopy(const std::string& path, std::string_view bytes)
{
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file < 0)
        return errno;
    int error = 0;
    for (std::size_t at = 0; at < bytes.size() && error == 0;) {
        const ssize_t written = write(file, bytes.data() + at, bytes.size() - at);
        if (written > 0)
            at += std::size_t(written);
        else if (errno != EINTR)
            error = errno;
    }
    if (close(file) != 0 && error == 0)
        error = errno;
    if (error != 0)
        Files::Delete(path);
    return error;
}

} // namespace

DatabaseService::DatabaseService() = default;
DatabaseService::~DatabaseService() = default;

void DatabaseService::Initialize()
{
    ReadApplicationConfig();
    try {
        RefuseEmptiedFile();
        RefuseUnfitFile();
        KeepUnfinishedWrite();
        ConnectDatabase();
        // Reading the rows does not touch the index, and a damaged one would spoil every later save.
        if (!sqlDatabase->IsIntact())
            Fail("The file is damaged.");
        TellWhatTheJournalDid();
        TryLoadDatabase();
        MarkLastWrite();
    } catch (...) {
        FailOnSaveFile(DescribeCurrentException());
    }
}

void DatabaseService::FailOnSaveFile(const std::string& reason)
{
    Close();
    const std::string journal = SaveFilePath() + "-journal";
    if (isJournalUnusable)
        Fail("The saved game {} cannot be read, and has been left as it is.\n{}\n\n"
             "It held a write that had not been finished, which cannot be undone, so the file may hold part of it. "
             "{}\n\n"
             "Put a copy of the save in its place and remove the journal {} beside it, or move both away to begin a "
             "new game.",
             SaveFilePath(), reason, KeptCopies("The file and the journal are kept as {} and {}."), journal);
    // SQLite plays the journal back as it opens the file, and deletes it once it has.
    if (!unfinishedJournal.empty() && Files::Exists(journal))
        Fail("The saved game {} cannot be read, and has been left as it is.\n{}\n\n"
             "It holds a write that had not been finished, which has not been undone. The journal {} beside it holds "
             "what is needed to undo it: leave it there, and start the game again once {}.",
             SaveFilePath(), reason, journal, WhenTheJournalCanBePlayed());
    if (!unfinishedJournal.empty())
        Fail("The saved game {} cannot be read.\n{}\n\n"
             "It held a write that had not been finished. {} {}\n\n"
             "Put a copy of the save in its place, or move it away to begin a new game.",
             SaveFilePath(), reason,
             wasWriteInTheFile ? "The journal beside it was played back into the file, which cannot be read even so, "
                                 "so the journal may not have been that of its write."
                               : "The write had not reached the file.",
             KeptCopies("The file and the journal as they were before that are kept as {} and {}."));
    Fail("The saved game {} cannot be read, and has been left as it is.\n{}\n\n"
         "Put a copy of it in its place, and remove the journal {} beside it if there is one, or move it away to "
         "begin a new game.",
         SaveFilePath(), reason, journal);
}

std::string DatabaseService::KeptCopies(const char* kept) const
{
    if (keptFile.empty())
        return fmt::format("No copy of the file and the journal could be kept, as {}.", noCopyCause);
    return fmt::format(fmt::runtime(kept), keptFile, keptJournal);
}

std::string DatabaseService::WhenTheJournalCanBePlayed() const
{
    return std::string(InPlayersWords(tolvane::TroubleOfSystemError(noCopyError)).mended);
}

void DatabaseService::ReadApplicationConfig()
{
    AddReadonly(Constants::DB_KEY_APP_CONFIG, Resources::Load<ApplicationConfig>(Constants::PATH_APP_CONFIG), false,
                false);
    LogWrapper::DebugLog("[{0}] loaded app config succesfully and added to the database with key: {1}",
                         "DatabaseService", Constants::DB_KEY_APP_CONFIG);
}

// SQLite takes an empty file for a new one, which it is only until a first start has got as far as the version log.
void DatabaseService::RefuseEmptiedFile()
{
    std::error_code missing;
    if (std::filesystem::file_size(SaveFilePath(), missing) == 0 &&
        Files::Exists(Files::InDataFolder(Constants::PATH_VERSION_LOG)))
        Fail("The file is empty.");
}

// A device or a huge file would stall the start, and cannot be the save anyway.
void DatabaseService::RefuseUnfitFile()
{
    std::error_code error;
    const auto status = std::filesystem::status(SaveFilePath(), error);
    if (!std::filesystem::exists(status))
        return;
    if (!std::filesystem::is_regular_file(status))
        Fail("It is not a plain file.");
    if (std::filesystem::file_size(SaveFilePath(), error) > kMaxSaveBytes)
        Fail("The file is longer than {} bytes, which no save is.", kMaxSaveBytes);
}

// SQLite undoes an unfinished write from the journal beside the file as it opens it, and deletes the journal. Should
// the journal have been damaged rather than unfinished, that would spoil the save for good, so both are copied first.
// A journal that SQLite would pass over, or mix into a file that it does not belong to, leaves the file as it stands,
// maybe with part of a write in it, so it is never opened so.
void DatabaseService::KeepUnfinishedWrite()
{
    const std::string journal = SaveFilePath() + "-journal";
    if (!Files::Exists(SaveFilePath()))
        return;
    tolvane::JournalVerdict verdict = tolvane::JudgeJournalOf(SaveFilePath(), kMaxSaveBytes, ReadLastWriteMark());
    if (verdict.kind == tolvane::JournalVerdict::None)
        return;
    if (verdict.kind == tolvane::JournalVerdict::NotAFile)
        Fail("Beside it, {} {}, so whether it holds a write that was not finished cannot be told.", journal,
             verdict.flaw);
    const std::string file = Files::Read(SaveFilePath(), kMaxSaveBytes).value_or("");
    KeepCopies(file, verdict.journal);
    if (verdict.kind == tolvane::JournalVerdict::Unusable) {
        isJournalUnusable = true;
        Fail("The journal {} beside it {}.", journal, verdict.flaw);
    }
    unfinishedJournal = std::move(verdict.journal);
    wasWriteInTheFile = !tolvane::IsAsTheJournalKeptIt(file, unfinishedJournal);
}

// SQLite's own rollback needs no room and no copy, so a copy that cannot be made does not stop it; nor may a part of
// one be left, where it would pass for the save.
void DatabaseService::KeepCopies(std::string_view file, std::string_view journal)
{
    const std::filesystem::path save = SaveFilePath();
    const std::string copiedFile =
        (save.parent_path() / save.stem()).string() + "-unfinished" + save.extension().string();
    const std::string copiedJournal = copiedFile + "-journal";
    noCopyError = WriteCopy(copiedFile, file);
    if (noCopyError == 0) {
        noCopyError = WriteCopy(copiedJournal, journal);
        // Without its journal, the copy is a save that may hold part of a write.
        if (noCopyError != 0)
            Files::Delete(copiedFile);
    }
    if (noCopyError == 0) {
        keptFile = copiedFile;
        keptJournal = copiedJournal;
        return;
    }
    const tolvane::WriteTrouble trouble = tolvane::TroubleOfSystemError(noCopyError);
    noCopyCause = trouble == tolvane::WriteTrouble::None
                      ? fmt::format("the file cannot be copied: {}", std::generic_category().message(noCopyError))
                      : std::string(InPlayersWords(trouble).trouble);
}

// Said only once the file has been found whole, and only of what the file shows.
void DatabaseService::TellWhatTheJournalDid()
{
    if (unfinishedJournal.empty())
        return;
    if (!tolvane::IsAsTheJournalKeptIt(Files::Read(SaveFilePath(), kMaxSaveBytes).value_or(""), unfinishedJournal))
        Fail("Playing back the journal beside it did not take the file back to where it was before the write.");
    const std::string kept = KeptCopies("The file and the journal as they were are kept as {} and {}.");
    if (wasWriteInTheFile)
        Log::Warning(
            fmt::format("The save held an unfinished write, which has been undone from its journal. {}", kept));
    else
        Log::Warning(fmt::format("The save had the journal of a write that had not reached it. {}", kept));
}

std::string DatabaseService::LastWriteMarkPath()
{
    return SaveFilePath() + "-last-write";
}

// A mark that cannot be read or written is no mark: the journal is then judged from the file alone.
std::optional<std::uint32_t> DatabaseService::ReadLastWriteMark()
{
    try {
        const std::optional<std::string> mark = Files::Read(LastWriteMarkPath(), kMarkBytes);
        std::uint32_t counter = 0;
        if (!mark || mark->size() != kMarkBytes || mark->back() != '\n')
            return std::nullopt;
        const auto [end, error] = std::from_chars(mark->data(), mark->data() + kMarkBytes - 1, counter);
        if (error != std::errc() || end != mark->data() + kMarkBytes - 1)
            return std::nullopt;
        return counter;
    } catch (const Error&) {
        return std::nullopt;
    }
}

// Written in place, without a wait on a pipe, and without growing once it is there, so that a full disk does not stop
// it; left unsynced, since a mark that lags behind only lets more through.
void DatabaseService::MarkLastWrite()
{
    const std::optional<std::uint32_t> counter = tolvane::ReadChangeCounter(SaveFilePath());
    if (!counter)
        return;
    const std::string mark = fmt::format("{:010}\n", *counter);
    const int file = open(LastWriteMarkPath().c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    struct stat status {};
    const bool isWritten = fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
                           pwrite(file, mark.data(), mark.size(), 0) == ssize_t(mark.size());
    // A longer one would be read as no mark.
    [[maybe_unused]] const bool isCut = isWritten && ftruncate(file, off_t(mark.size())) == 0;
    close(file);
}

void DatabaseService::ConnectDatabase()
{
    tolvane::SqliteTable table(DB_TABLE_NAME, DB_PRIMARY_KEY, SqliteFieldType::String);
    table.AddField(DB_DATA_FIELD, SqliteFieldType::String, false);
    const tolvane::SqliteSchema schema(Get<ApplicationConfig>(Constants::DB_KEY_APP_CONFIG)->databaseId, table);
    std::error_code missing;
    const bool isNew = std::filesystem::file_size(SaveFilePath(), missing) == 0 || missing;
    try {
        writtenRows.clear();
        sqlDatabase = std::make_unique<tolvane::SqliteDatabase>(schema, isNew);
    } catch (...) {
        Log::Error("Failed to open database.");
        Fail("Failed to open database. {}", DescribeCurrentException());
    }
    if (isNew)
        return;
    const std::vector<std::string> columns = sqlDatabase->ColumnsOf(DB_TABLE_NAME);
    if (columns == std::vector<std::string>{DB_PRIMARY_KEY, DB_DATA_FIELD})
        return;
    if (!columns.empty())
        Fail("It is not this game's save: its table \"{}\" has the columns {}.", DB_TABLE_NAME,
             fmt::join(columns, ", "));
    // A first start that was ended while it made the table leaves a journal that takes the file back to nothing.
    if (!sqlDatabase->IsBlank() || Files::Exists(Files::InDataFolder(Constants::PATH_VERSION_LOG)))
        Fail("It is not this game's save: it has no table \"{}\".", DB_TABLE_NAME);
    sqlDatabase->CreateSchema(schema);
}

void DatabaseService::TryLoadDatabase()
{
    const auto saved = sqlDatabase->QueryTable(tolvane::SqliteQuery(DB_TABLE_NAME));
    for (const auto& row : saved.value().rows) {
        const std::string key = row.GetText(DB_PRIMARY_KEY);
        database.try_emplace(key, ParseRow(key, row.GetText(DB_DATA_FIELD)));
    }
}

void DatabaseService::Close()
{
    sqlDatabase.reset();
    writtenRows.clear();
}

std::string DatabaseService::SaveFilePath()
{
    return Files::InDataFolder(Get<ApplicationConfig>(Constants::DB_KEY_APP_CONFIG)->databaseId + ".db");
}

DBData* DatabaseService::RecordAt(std::string_view key)
{
    const auto found = database.find(std::string(key));
    return found == database.end() ? nullptr : &found->second;
}

bool DatabaseService::IsUnread(const DBData& record)
{
    return record.kind->as(record.value.get(), TypeIdOf<JsonDocument>()) != nullptr;
}

void DatabaseService::ReadSaved(std::string_view key, const DBData& record, const Delegate<void(const JsonIn&)>& read)
{
    // A member that a record lacks keeps its default, as after an update that added it; one that lacks them all has
    // lost them.
    read(JsonIn(record.ValueAs<JsonDocument>()->Root(),
                JsonContext{.source = std::string(key), .refusesHollowRecords = true}));
}

void DatabaseService::Replace(DBData& record, DBData newValue)
{
    record.value = std::move(newValue.value);
    record.kind = newValue.kind;
}

bool DatabaseService::AddRecord(std::string_view key, DBData record, bool persist, bool flush)
{
    record.isReadonly = true;
    record.persist = persist;
    if (!database.try_emplace(std::string(key), std::move(record)).second) {
        LogWrapper::DebugWarning("[{0}] Key already in the database {1}", "DatabaseService", key);
        return false;
    }
    FlushIf(flush);
    return true;
}

void DatabaseService::SetRecord(std::string_view key, DBData record, bool persist, bool flush)
{
    record.persist = persist;
    if (IsReadonly(key))
        LogWrapper::DebugWarning("[{0}] Cannot override read-only data: {1}", "DatabaseService", key);
    else
        database.insert_or_assign(std::string(key), std::move(record));
    FlushIf(flush);
}

std::string DatabaseService::GetAssetPath(std::string_view assetId)
{
    const Ptr<std::string> path = Find<std::string>(assetId);
    if (!path)
        Fail("The asset manifest has no id \"{}\"", assetId);
    return *path;
}

bool DatabaseService::HasKey(std::string_view key) const
{
    return database.contains(std::string(key));
}

bool DatabaseService::IsReadonly(std::string_view key) const
{
    const auto found = database.find(std::string(key));
    return found != database.end() && found->second.isReadonly;
}

std::vector<std::string> DatabaseService::PersistedKeys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, record] : database)
        if (record.persist)
            keys.push_back(key);
    return keys;
}

void DatabaseService::Clear(std::string_view key, bool flush)
{
    database.erase(std::string(key));
    FlushIf(flush);
}

void DatabaseService::ClearAll(bool flush)
{
    database.clear();
    FlushIf(flush);
}

void DatabaseService::ClearAllPersisted(bool flush)
{
    for (const std::string& key : PersistedKeys())
        database.erase(key);
    FlushIf(flush);
}

void DatabaseService::FlushIf(bool flush)
{
    if (flush)
        Flush();
}

void DatabaseService::Flush(bool)
{
    if (!sqlDatabase)
        return;
    willFlush.Invoke();

    // A row that the file already holds word for word is left alone; the rest are written in one transaction. When
    // nothing has changed the first row is written all the same, so that a file that can no longer be written is
    // still found out.
    const auto rowOf = [](const std::string& key, const std::string& text) {
        return tolvane::SqliteRow{{DB_PRIMARY_KEY, SqliteFieldType::String, key},
                                  {DB_DATA_FIELD, SqliteFieldType::String, text}};
    };
    std::vector<tolvane::SqliteRow> rows;
    std::vector<std::pair<std::string, std::string>> changed;
    std::optional<tolvane::SqliteRow> firstRow;
    for (const auto& [key, record] : database) {
        if (!record.persist)
            continue;
        std::string text = RowText(record);
        if (!firstRow)
            firstRow = rowOf(key, text);
        if (const auto written = writtenRows.find(key); written != writtenRows.end() && written->second == text)
            continue;
        rows.push_back(rowOf(key, text));
        changed.emplace_back(key, std::move(text));
    }
    if (rows.empty() && firstRow)
        rows.push_back(std::move(*firstRow));
    const bool isWritten = sqlDatabase->ReplaceRowsInTable(DB_TABLE_NAME, rows) > 0;
    hasFailedToFlush = !isWritten && !rows.empty();
    if (!isWritten)
        return;
    for (auto& [key, text] : changed)
        writtenRows.insert_or_assign(std::move(key), std::move(text));
    MarkLastWrite();
}

std::string DatabaseService::FlushFailure()
{
    if (!sqlDatabase || !hasFailedToFlush)
        return {};
    return fmt::format("The game cannot be saved to {}: {}.", SaveFilePath(), SaveTrouble());
}

std::string DatabaseService::SaveTrouble() const
{
    if (!sqlDatabase || !hasFailedToFlush)
        return {};
    return std::string(InPlayersWords(sqlDatabase->LastWriteTrouble()).trouble);
}

} // namespace saltmarrow
