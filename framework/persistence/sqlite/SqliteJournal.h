// Whether the journal that SQLite left beside a database file can undo the write that it was kept for.
#pragma once

#include <string>
#include <string_view>

namespace saltmarrow::tolvane {

struct JournalVerdict {
    enum Kind {
        // No journal, or an empty one: no write was under way.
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
};

// `database` is the file's bytes, and may be empty; `journal` those of the journal beside it.
JournalVerdict JudgeJournal(std::string_view database, std::string_view journal);

// Judges the journal beside the file at `databasePath`, without waiting on a pipe.
JournalVerdict JudgeJournalOf(const std::string& databasePath, std::size_t maxBytes);

} // namespace saltmarrow::tolvane
