// A stretch of play. One that begins within five minutes of the last one's end continues it.
#pragma once

#include <cstdint>

namespace saltmarrow::tolvane::analytics {

class DictionaryFile;

class Session {
public:
    explicit Session(DictionaryFile& storage);

    // From 1.
    std::int64_t GetIndex() const { return index; }
    // Seconds since the start.
    std::int64_t GetSessionTime() const;
    void EndSession();
    bool IsAdjacentSession() const;

private:
    DictionaryFile& storage;
    std::int64_t index;
    std::int64_t start;
};

} // namespace saltmarrow::tolvane::analytics
