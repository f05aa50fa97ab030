#include "framework/persistence/sqlite/SqliteJournal.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace saltmarrow::tolvane {
namespace {

// The layout of a rollback journal: segments, each a header padded to the sector size and then records, each a page
// number, the page as it was, and a checksum.
constexpr std::array<unsigned char, 8> kMagic{0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t kHeaderBytes = 28;
// A count that means "as many records as the journal holds", which a journal that is not synced carries.
constexpr std::uint32_t kCountFromSize = 0xffffffff;
// In the file's own header: its page size, and a counter that each finished write moves on by one.
constexpr std::size_t kPageSizeAt = 16;
constexpr std::size_t kChangeCounterAt = 24;
constexpr std::size_t kFileHeaderBytes = 100;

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

JournalVerdict Unusable(std::string flaw)
{
    return {JournalVerdict::Unusable, std::move(flaw)};
}

} // namespace

JournalVerdict JudgeJournal(std::string_view database, std::string_view journal)
{
    if (journal.empty())
        return {};
    if (journal.size() < kHeaderBytes)
        return Unusable("has been cut short");
    const std::uint32_t sectorSize = Read32(journal, 20);
    const std::uint32_t pageSize = Read32(journal, 24);
    if (!IsPowerOfTwoWithin(sectorSize, 32, 65536) || !IsPowerOfTwoWithin(pageSize, 512, 65536))
        return Unusable("is garbled at its start");
    // SQLite writes the mark and the count only once the journal is on the disk, and the file only after that, so a
    // journal without them is of a write that had not reached the file.
    if (journal.find_first_not_of('\0') >= kMagic.size() + 4)
        return {JournalVerdict::Sound, {}};
    if (!HasMagicAt(journal, 0))
        return Unusable("is garbled at its start");
    const bool hasFileHeader = database.size() >= kFileHeaderBytes;
    if (hasFileHeader && FilePageSize(database) != pageSize)
        return Unusable("is that of another file");

    const std::size_t recordBytes = pageSize + 8;
    std::string_view firstPage;
    // SQLite reads on to the first segment whose header is not whole, which is where a write stopped.
    for (std::size_t at = 0; at == 0 || HasMagicAt(journal, at);) {
        const std::size_t start = at + sectorSize;
        std::uint64_t count = Read32(journal, at + 8);
        const std::uint32_t nonce = Read32(journal, at + 12);
        if (count == kCountFromSize)
            count = journal.size() > start ? (journal.size() - start) / recordBytes : 0;
        if (start + count * recordBytes > journal.size())
            return Unusable("has been cut short");
        for (std::size_t record = start; record < start + count * recordBytes; record += recordBytes) {
            const std::uint32_t pageNumber = Read32(journal, record);
            const std::string_view page = journal.substr(record + 4, pageSize);
            if (pageNumber == 0 || Checksum(page, nonce) != Read32(journal, record + 4 + pageSize))
                return Unusable("is garbled");
            if (pageNumber == 1 && firstPage.empty())
                firstPage = page;
        }
        const std::size_t end = start + count * recordBytes;
        at = (end + sectorSize - 1) / sectorSize * sectorSize;
    }
    // The first page of a write holds the counter as it was; the file holds that or, once written, one more.
    if (hasFileHeader && !firstPage.empty()) {
        const std::uint32_t before = Read32(firstPage, kChangeCounterAt);
        const std::uint32_t now = Read32(database, kChangeCounterAt);
        if (now != before && now != before + 1)
            return Unusable("is that of another file, or of an older write to this one");
    }
    return {JournalVerdict::Sound, {}};
}

JournalVerdict JudgeJournalOf(const std::string& databasePath, std::size_t maxBytes)
{
    const std::string journal = databasePath + "-journal";
    std::error_code error;
    const auto status = std::filesystem::status(journal, error);
    if (!std::filesystem::exists(status))
        return {};
    if (!std::filesystem::is_regular_file(status))
        return {JournalVerdict::NotAFile, "is not a plain file"};
    try {
        const std::optional<std::string> journalBytes = Files::Read(journal, maxBytes);
        if (!journalBytes)
            return Unusable("cannot be read");
        if (journalBytes->empty())
            return {};
        return JudgeJournal(Files::Read(databasePath, maxBytes).value_or(""), *journalBytes);
    } catch (const Error&) {
        return Unusable("is longer than any journal of this file");
    }
}

} // namespace saltmarrow::tolvane
