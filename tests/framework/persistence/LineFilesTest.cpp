/*
 * Writes records to line files and reads them back, plain and enciphered, and checks how damaged,
 * endless or overlong files are treated. Each enciphered record takes one line of Base64, so a
 * line break inside a record cannot split it and a bad line can be skipped alone. The tests use
 * the same initialisation vector of sixteen equal bytes for writing and reading, since the two
 * must agree.
 */
#include "engine/base/Files.h"
#include "framework/persistence/linefiles/LocalFileReader.h"
#include "framework/persistence/linefiles/LocalFileWriter.h"
#include "tests/support/EngineTest.h"

#include <filesystem>

namespace saltmarrow::tolvane {
namespace {

using LineFilesTest = EngineTest;

TEST_F(LineFilesTest, RecordsReadBackAndADamagedLineCostsOnlyItself)
{
    const std::string path = Files::InDataFolder("lines");
    // 32 hexadecimal digits for 16 bytes; the mixed case checks that both forms are read.
    const std::string key = "000102030405060708090a0B0c0D0e0F";
    const std::vector<std::uint8_t> iv(16, 7);
    // A file that does not exist reads as an empty one, without an exception.
    EXPECT_EQ(LocalFileReader(path).ReadLine(), std::nullopt);
    EXPECT_THROW(Crypter("0011", iv), std::invalid_argument);

    EncryptedLocalWriter writer(path, key, iv);
    // The last record fills one AES block of 16 bytes exactly, the case where padding adds a whole
    // further block.
    for (const char* record : {"Grüße\nvom Meer", "  ", "sixteen bytes..."})
        writer.WriteLine(record);
    const std::string stored = Files::Read(path).value();
    EXPECT_EQ(stored.find("Meer"), stored.npos);
    Files::WriteAtomically(path, "not base64!\n" + stored);

    EncryptedLocalReader reader(path, key, iv);
    // The bad line is used up by the failed read, so the next call goes on with the first real
    // record.
    EXPECT_ANY_THROW(reader.ReadLine());
    EXPECT_EQ(reader.ReadLine(), "Grüße\nvom Meer");
    // A record of blanks only comes back empty, and still counts as a record, not as the end of
    // the file.
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadLine(), "sixteen bytes...");
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

// Files written before must still read: each size of key against text enciphered by another program.
TEST_F(LineFilesTest, TheCipherIsPlainAesCbcForEachSizeOfKey)
{
    const std::vector<std::uint8_t> iv(16, 7);
    // The keys have 32, 48 and 64 hexadecimal digits, that is 16, 24 and 32 bytes, for the three
    // key sizes of AES.
    const struct {
        const char* key;
        const char* enciphered;
    } cases[] = {
        {"000102030405060708090a0b0c0d0e0f", "YW/piVjyTSngeGIBJMrmlbj7ClvsGakCfqGM1kjgF+0="},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "yAAvlxNSPNwEnu5AV/64faQ1K05QJ6QiWfSGfCw8ED4="},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "8Z9zIatzpt7S8KPKaMhpEQVVGB2xb+PqYaP0aepySwk="},
    };
    for (const auto& [key, enciphered] : cases) {
        const Crypter crypter(key, iv);
        EXPECT_EQ(crypter.decrypt(enciphered), "Ahoy, the shore!") << key;
        const std::string again = crypter.encrypt("Ahoy, the shore!");
        // The text has 16 bytes, so padding makes it 32 and Base64 makes that 44 characters,
        // whatever the key size.
        EXPECT_EQ(again.size(), std::string_view(enciphered).size()) << key;
        EXPECT_EQ(crypter.decrypt(again), "Ahoy, the shore!") << key;
    }
}

// A link to a device that never ends would stall the reader, and one longer than its limit is no file of ours.
TEST_F(LineFilesTest, AFileThatNeverEndsOrIsTooLongIsRefusedAtOnce)
{
    const std::string endless = Files::InDataFolder("endless");
    // The link needs its folder to exist already.
    std::filesystem::create_directories(Files::DataFolder());
    std::filesystem::create_symlink("/dev/zero", endless);
    // The constructor itself has to refuse the file; a read would never come to an end.
    EXPECT_THROW(LocalFileReader{endless}, std::runtime_error);

    const std::string path = Files::InDataFolder("lines");
    // 99 letters and a line break make exactly the limit of 100 bytes, which is still accepted.
    // One more letter makes 101, and the constructor throws.
    std::string lines(100, 'a');
    lines.back() = '\n';
    Files::WriteAtomically(path, lines);
    EXPECT_EQ(LocalFileReader(path, 100).ReadLine(), std::string(99, 'a'));
    Files::WriteAtomically(path, lines + "a");
    EXPECT_THROW(LocalFileReader(path, 100), std::runtime_error);
}

} // namespace
} // namespace saltmarrow::tolvane
