#include "framework/persistence/sqlite/SqliteJournal.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace saltmarrow::tolvane {
namespace {

// The layout of a rollback journal: segments, each a header padded to the sector size and then records, each a page
// number, the page as it was, and a checksum.
constexpr std::array<unsigned char, 8> kMagic{0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t kHeaderBytes = 28;
constexpr std::size_t kCountAt = 8;
constexpr std::size_t kNonceAt = 12;
constexpr std::size_t kPagesBeforeAt = 16;
constexpr std::size_t kSectorSizeAt = 20;
constexpr std::size_t kJournalPageSizeAt = 24;
// A count that means "as many records as the journal holds", which a journal that is not synced carries.
constexpr std::uint32_t kCountFromSize = 0xffffffff;
// In the file's own header: its page size, a counter that each finished write moves on by one, its length in pages,
// and the counter for which that length holds.
constexpr std::size_t kPageSizeAt = 16;
constexpr std::size_t kChangeCounterAt = 24;
constexpr std::size_t kFilePagesAt = 28;
constexpr std::size_t kValidForAt = 92;
constexpr std::size_t kFileHeaderBytes = 100;

constexpr char kOfAnotherWrite[] = "is that of another file, or of an older write to this one";

std::uint32_t Read32(std::string_view bytes, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

bool IsPowerOfTwoWithin(std::uint32_t value, std::uint32_t low, std::uint32_t high)
{
    return value >= low && value <= high && (value & (value - 1)) == 0;
}

bool HasMagicAt(std::string_view journal, std::size_t at)
{
    return journal.size() >= at + kHeaderBytes &&
           journal.substr(at, kMagic.size()) ==
               std::string_view(reinterpret_cast<const char*>(kMagic.data()), kMagic.size());
}

std::uint32_t Checksum(std::string_view page, std::uint32_t nonce)
{
    std::uint32_t sum = nonce;
    for (std::size_t i = page.size() - 200; i > 0 && i < page.size(); i -= 200)
        sum += static_cast<unsigned char>(page[i]);
    return sum;
}

std::uint32_t FilePageSize(std::string_view database)
{
    const std::uint32_t size =
        static_cast<unsigned char>(database[kPageSizeAt]) << 8 | static_cast<unsigned char>(database[kPageSizeAt + 1]);
    return size == 1 ? 65536 : size;
}

struct Record {
    std::uint32_t pageNumber = 0;
    std::string_view page;
};

// What SQLite plays back of a journal, or why it would stop before it had undone the whole write.
struct Reading {
    std::uint32_t pageSize = 0;
    std::uint32_t pagesBefore = 0;
    std::vector<Record> records;
    const char* flaw = nullptr;
};

std::optional<Record> SoundRecordAt(std::string_view journal, std::size_t at, std::uint32_t pageSize,
                                    std::uint32_t nonce)
{
    if (journal.size() < at + pageSize + 8)
        return std::nullopt;
    const Record record{Read32(journal, at), journal.substr(at + 4, pageSize)};
    if (record.pageNumber == 0 || Checksum(record.page, nonce) != Read32(journal, at + 4 + pageSize))
        return std::nullopt;
    return record;
}

// Segments are read up to the first whose header is not whole, which is where a write stopped. SQLite would stop at a
// record that is not sound too, with the rest of the write left in the file.
Reading Read(std::string_view database, std::string_view journal)
{
    Reading reading;
    if (journal.size() < kHeaderBytes) {
        reading.flaw = "has been cut short";
        return reading;
    }
    const std::uint32_t sectorSize = Read32(journal, kSectorSizeAt);
    reading.pageSize = Read32(journal, kJournalPageSizeAt);
    const bool hasFileHeader = database.size() >= kFileHeaderBytes;
    // Journals of old versions of SQLite name no page size, which is then the file's.
    if (reading.pageSize == 0 && hasFileHeader)
        reading.pageSize = FilePageSize(database);
    if (!HasMagicAt(journal, 0) || !IsPowerOfTwoWithin(sectorSize, 32, 65536) ||
        !IsPowerOfTwoWithin(reading.pageSize, 512, 65536)) {
        reading.flaw = "is garbled at its start";
        return reading;
    }
    if (hasFileHeader && FilePageSize(database) != reading.pageSize) {
        reading.flaw = "is that of another file";
        return reading;
    }
    reading.pagesBefore = Read32(journal, kPagesBeforeAt);

    const std::size_t recordBytes = reading.pageSize + 8;
    for (std::size_t at = 0; at == 0 || (journal.size() >= at + sectorSize && HasMagicAt(journal, at));) {
        const std::size_t start = at + sectorSize;
        std::uint64_t count = Read32(journal, at + kCountAt);
        const std::uint32_t nonce = Read32(journal, at + kNonceAt);
        const bool isCountFromSize = count == kCountFromSize;
        if (isCountFromSize)
            count = journal.size() > start ? (journal.size() - start) / recordBytes : 0;
        const std::size_t end = start + count * recordBytes;
        if (end > journal.size()) {
            reading.flaw = "has been cut short";
            return reading;
        }
        for (std::size_t record = start; record < end; record += recordBytes) {
            const auto sound = SoundRecordAt(journal, record, reading.pageSize, nonce);
            if (!sound) {
                reading.flaw = "is garbled";
                return reading;
            }
            reading.records.push_back(*sound);
        }
        // SQLite plays back only as many records as the header counts. A sound one after them means that the count
        // was damaged, and the rest of the write would stay in the file.
        if (!isCountFromSize && SoundRecordAt(journal, end, reading.pageSize, nonce)) {
            reading.flaw = "is garbled in its header";
            return reading;
        }
        at = (end + sectorSize - 1) / sectorSize * sectorSize;
    }
    return reading;
}

// The file's first page tells which write the journal belongs to.
const char* FlawAgainstTheFile(std::string_view database, const Reading& reading,
                               std::optional<std::uint32_t> lastWrite)
{
    if (database.size() < kFileHeaderBytes)
        return nullptr;
    const auto firstPage = std::ranges::find(reading.records, 1u, &Record::pageNumber);
    const std::uint32_t now = Read32(database, kChangeCounterAt);
    if (firstPage != reading.records.end()) {
        // The journal holds the counter as it was; the file holds that, and then the very page, or, once the write
        // has reached its first page, one more.
        const std::uint32_t before = Read32(firstPage->page, kChangeCounterAt);
        if (now == before && database.substr(0, firstPage->page.size()) != firstPage->page)
            return "is that of another file";
        if ((now != before && now != before + 1) || (lastWrite && before < *lastWrite))
            return kOfAnotherWrite;
        return nullptr;
    }
    // A write changes the first page before it makes the file longer or shorter, so while the journal lacks that page
    // the file's is the one that the write began from, with the length that the journal has kept.
    if (now == Read32(database, kValidForAt) && Read32(database, kFilePagesAt) != reading.pagesBefore)
        return kOfAnotherWrite;
    if (lastWrite && now < *lastWrite)
        return kOfAnotherWrite;
    return nullptr;
}

JournalVerdict Unusable(std::string_view flaw)
{
    return {JournalVerdict::Unusable, std::string(flaw), {}};
}

} // namespace

JournalVerdict JudgeJournal(std::string_view database, std::string_view journal, std::optional<std::uint32_t> lastWrite)
{
    // SQLite plays a journal back only when its first byte is not zero, and deletes one beside a file without pages.
    // A journal whose header is zero is that of a write that had not reached the file, or one that had ended.
    if (journal.empty() || journal.front() == '\0' || database.empty())
        return {};
    const Reading reading = Read(database, journal);
    if (reading.flaw)
        return Unusable(reading.flaw);
    if (const char* flaw = FlawAgainstTheFile(database, reading, lastWrite))
        return Unusable(flaw);
    return {JournalVerdict::Sound, {}, {}};
}

JournalVerdict JudgeJournalOf(const std::string& databasePath, std::size_t maxBytes,
                              std::optional<std::uint32_t> lastWrite)
{
    const std::string journal = databasePath + "-journal";
    std::error_code error;
    const auto status = std::filesystem::status(journal, error);
    if (!std::filesystem::exists(status))
        return {};
    if (!std::filesystem::is_regular_file(status))
        return {JournalVerdict::NotAFile, "is not a plain file", {}};
    try {
        std::optional<std::string> journalBytes = Files::Read(journal, maxBytes);
        if (!journalBytes)
            return Unusable("cannot be read");
        JournalVerdict verdict =
            JudgeJournal(Files::Read(databasePath, maxBytes).value_or(""), *journalBytes, lastWrite);
        if (verdict.kind != JournalVerdict::None)
            verdict.journal = std::move(*journalBytes);
        return verdict;
    } catch (const Error&) {
        return Unusable("is longer than any journal of this file");
    }
}

std::optional<std::uint32_t> ReadChangeCounter(const std::string& databasePath)
{
    const int file = open(databasePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat status {};
    std::array<char, kFileHeaderBytes> header{};
    const bool isRead = fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
                        pread(file, header.data(), header.size(), 0) == ssize_t(header.size());
    close(file);
    if (!isRead)
        return std::nullopt;
    return Read32(std::string_view(header.data(), header.size()), kChangeCounterAt);
}

bool IsAsTheJournalKeptIt(std::string_view database, std::string_view journal)
{
    const Reading reading = Read(database, journal);
    if (reading.flaw)
        return false;
    // Played back in order, so that the last record of a page is what the page becomes.
    std::map<std::uint32_t, std::string_view> pages;
    std::uint64_t pageCount = reading.pagesBefore;
    for (const Record& record : reading.records) {
        pages.insert_or_assign(record.pageNumber, record.page);
        pageCount = std::max<std::uint64_t>(pageCount, record.pageNumber);
    }
    if (database.size() != pageCount * reading.pageSize)
        return false;
    return std::ranges::all_of(pages, [&](const auto& entry) {
        return database.substr(std::size_t(entry.first - 1) * reading.pageSize, reading.pageSize) == entry.second;
    });
}

} // namespace saltmarrow::tolvane
