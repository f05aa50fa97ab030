#pragma once

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "game/core/Ptr.h"
#include "game/core/data/DBData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace saltmarrow {

namespace tolvane {
class SqliteDatabase;
}

// The game's one key/value store: configuration, asset paths, design rows and the player's records. Persistent records
// are written to the save file at each Flush, and read back at the next start.
//
//     Ptr<LootData> loot = database->Get<LootData>(lootId);   // the stored object itself; empty when missing
//     bool sound = database->Get<bool>("audio_setting", true); // a copy, or the default
//     database->Set("level_index", 3, true, false);
class DatabaseService {
public:
    DatabaseService();
    ~DatabaseService();

    // Reads the application configuration, opens the save file and loads its rows. Throws when any of that fails.
    void Initialize();
    // Lets go of the save file; every later Flush does nothing.
    void Close();
    std::string SaveFilePath();
    // Closes the save file and throws a message for the player.
    [[noreturn]] void FailOnSaveFile(const std::string& reason);

    // `value` is a value to copy, or a Ptr or shared_ptr to share. A key that is taken keeps its record, and gives
    // false.
    template <class T>
    bool AddReadonly(std::string_view key, T value, bool persist, bool flush)
    {
        return AddRecord(key, Wrap(std::move(value)), persist, flush);
    }

    // A read-only key is left as it is.
    template <class T>
    void Set(std::string_view key, T value, bool persist, bool flush)
    {
        SetRecord(key, Wrap(std::move(value)), persist, flush);
    }

    // The stored object, shared with every other reader. Empty when the key is missing or holds another type.
    // A saved row becomes a T at its first reading, which throws when it has another shape.
    template <class T>
    Ptr<T> Find(std::string_view key)
    {
        DBData* record = RecordAt(key);
        if (record && IsUnread(*record)) {
            auto typed = std::make_shared<T>();
            ReadSaved(key, *record, [&](const JsonIn& in) { ReadJson(in, *typed); });
            Replace(*record, DBData::Holding(std::move(typed)));
        }
        return record ? record->ValueAs<T>() : nullptr;
    }

    template <class T>
    T Get(std::string_view key, std::type_identity_t<T> defaultValue)
    {
        const Ptr<T> stored = Find<T>(key);
        return stored ? *stored : std::move(defaultValue);
    }

    // Numbers, booleans and texts by value (0, false or empty when missing); anything else as Find gives it.
    template <class T>
    auto Get(std::string_view key)
    {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
            return Get<T>(key, T());
        else
            return Find<std::remove_const_t<T>>(key);
    }

    // The first T that passes the test, in the order added. Saved rows that nobody has read yet are passed over.
    template <class T, std::predicate<const T&> Test>
    Ptr<T> Get(Test test)
    {
        for (const auto& [key, record] : database)
            if (const std::shared_ptr<T> value = record.template ValueAs<T>(); value && test(*value))
                return value;
        return nullptr;
    }

    // The resource path of an asset id; throws when the manifest has none.
    std::string GetAssetPath(std::string_view assetId);

    // A copy of a record of any type, for tools; null when the key is missing.
    JsonDocument AsJson(std::string_view key)
    {
        JsonDocument copy;
        if (const DBData* record = RecordAt(key))
            record->kind->write(JsonOut(copy.Root()), record->value.get());
        return copy;
    }

    bool HasKey(std::string_view key) const;
    bool IsReadonly(std::string_view key) const;
    std::vector<std::string> PersistedKeys() const;

    // These remove records from memory only; Flush never deletes a row.
    void Clear(std::string_view key, bool flush);
    void ClearAll(bool flush);
    void ClearAllPersisted(bool flush);

    // Writes all persistent records in one transaction. It is finished on return, whatever `threaded` says.
    void Flush(bool threaded = false);
    // A message for the player when the last flush could not write; otherwise empty.
    std::string FlushFailure();
    // Why the last flush could not write, in the player's words, such as "the disk is full"; empty when it could.
    std::string SaveTrouble() const;

    // The last moment to change what a flush is about to write.
    Event<> willFlush;

private:
    template <class T>
    static DBData Wrap(T value)
    {
        if constexpr (std::is_convertible_v<T, std::string_view>)
            return DBData::Holding(std::make_shared<std::string>(std::move(value)));
        else
            return DBData::Holding(std::make_shared<T>(std::move(value)));
    }
    template <class T>
    static DBData Wrap(std::shared_ptr<T> value)
    {
        if (!value)
            FailOnMissingRecord(TypeName<T>());
        return DBData::Holding(std::const_pointer_cast<std::remove_const_t<T>>(std::move(value)));
    }
    template <class T>
    static DBData Wrap(Ptr<T> value)
    {
        return Wrap(value.shared());
    }

    static bool IsUnread(const DBData& record);
    static void ReadSaved(std::string_view key, const DBData& record, const Delegate<void(const JsonIn&)>& read);
    static void Replace(DBData& record, DBData newValue);

    DBData* RecordAt(std::string_view key);
    bool AddRecord(std::string_view key, DBData record, bool persist, bool flush);
    void SetRecord(std::string_view key, DBData record, bool persist, bool flush);
    void FlushIf(bool flush);

    void ReadApplicationConfig();
    void RefuseEmptiedFile();
    void RefuseUnfitFile();
    void KeepUnfinishedWrite();
    void KeepCopies(std::string_view file, std::string_view journal);
    void TellWhatTheJournalDid();
    // The change counter of the file after the game's last finished write, kept beside it.
    std::string LastWriteMarkPath();
    std::optional<std::uint32_t> ReadLastWriteMark();
    void MarkLastWrite();
    // What became of the copies, with `kept` naming them when they were made.
    std::string KeptCopies(const char* kept) const;
    std::string WhenTheJournalCanBePlayed() const;
    void ConnectDatabase();
    void TryLoadDatabase();

    OrderedMap<std::string, DBData> database;
    std::unique_ptr<tolvane::SqliteDatabase> sqlDatabase;
    // Where the file and its journal are kept as they were before SQLite undid an unfinished write; empty when they
    // could not be copied, for the reason given in the player's words.
    std::string keptFile;
    std::string keptJournal;
    std::string noCopyCause;
    int noCopyError = 0;
    // Whether the journal beside the file could not undo its write, so that the file may hold part of it.
    bool isJournalUnusable = false;
    // The journal that SQLite is left to play back as it opens the file, and whether its write was in the file then.
    std::string unfinishedJournal;
    bool wasWriteInTheFile = false;
    bool hasFailedToFlush = false;
    // The text of each row as the open save file holds it since a flush, so that a flush rewrites only what changed.
    std::unordered_map<std::string, std::string> writtenRows;
};

} // namespace saltmarrow
