// Whether the journal that SQLite left beside a database file can undo the write that it was kept for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace saltmarrow::tolvane {

struct JournalVerdict {
    enum Kind {
        // No journal, an empty one, or one that SQLite passes over because its first byte is zero: no write that
        // reached the file was under way.
        None,
        // SQLite can undo the write from it, or the write had not reached the file yet.
        Sound,
        // Garbled, cut short or of another file: SQLite would pass over it or mix it in, and the file may hold part
        // of a write.
        Unusable,
        // A pipe, a device or a folder, which SQLite would wait on or fail to read.
        NotAFile,
    };
    Kind kind = None;
    // What is wrong with it, to follow "The journal": such as "is garbled at its start".
    std::string flaw;
    // The journal's bytes, when it was read.
    std::string journal;
};

// `database` is the file's bytes, and may be empty; `journal` those of the journal beside it. `lastWrite` is the change
// counter of the file after the last write known to have been finished: a journal of a write that began before it is
// older than that write, and would undo it.
JournalVerdict JudgeJournal(std::string_view database, std::string_view journal,
                            std::optional<std::uint32_t> lastWrite = std::nullopt);

// Judges the journal beside the file at `databasePath`, without waiting on a pipe.
JournalVerdict JudgeJournalOf(const std::string& databasePath, std::size_t maxBytes,
                              std::optional<std::uint32_t> lastWrite = std::nullopt);

// The counter in the header of the file at `databasePath` that each finished write moves on by one; nothing when the
// file has no header to read.
std::optional<std::uint32_t> ReadChangeCounter(const std::string& databasePath);

// Whether the file holds every page that the journal kept as the journal kept it, and is as long as it was before the
// write, so that nothing of the write is in it: before SQLite opens it, the write had not reached it; after, the write
// has been undone.
bool IsAsTheJournalKeptIt(std::string_view database, std::string_view journal);

} // namespace saltmarrow::tolvane
