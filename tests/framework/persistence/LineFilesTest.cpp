#include "engine/base/Files.h"
#include "framework/persistence/linefiles/LocalFileReader.h"
#include "framework/persistence/linefiles/LocalFileWriter.h"
#include "tests/support/EngineTest.h"

namespace saltmarrow::tolvane {
namespace {

using LineFilesTest = EngineTest;

TEST_F(LineFilesTest, RecordsReadBackAndADamagedLineCostsOnlyItself)
{
    const std::string path = Files::InDataFolder("lines");
    const std::string key = "000102030405060708090a0B0c0D0e0F";
    const std::vector<std::uint8_t> iv(16, 7);
    EXPECT_EQ(LocalFileReader(path).ReadLine(), std::nullopt);
    EXPECT_THROW(Crypter("0011", iv), std::invalid_argument);

    EncryptedLocalWriter writer(path, key, iv);
    for (const char* record : {"Grüße\nvom Meer", "  ", "sixteen bytes..."})
        writer.WriteLine(record);
    const std::string stored = Files::Read(path).value();
    EXPECT_EQ(stored.find("Meer"), stored.npos);
    Files::WriteAtomically(path, "not base64!\n" + stored);

    EncryptedLocalReader reader(path, key, iv);
    EXPECT_ANY_THROW(reader.ReadLine());
    EXPECT_EQ(reader.ReadLine(), "Grüße\nvom Meer");
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadLine(), "sixteen bytes...");
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

} // namespace
} // namespace saltmarrow::tolvane
