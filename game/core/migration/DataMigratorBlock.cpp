/*
 * Turns dotted version text into lists of integers that compare component by component, and lets a
 * migrator block tell from them whether it lies between two versions.
 */
#include "game/core/migration/DataMigratorBlock.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "game/core/migration/DataVersionService.h"

namespace saltmarrow {

DataVersion DataVersion::Parse(std::string_view text)
{
    DataVersion version;
    // A piece that is no integer becomes -1, so the test for negative components refuses it too.
    for (const std::string& piece : Split(text, '.'))
        version.components.push_back(ParseInt(piece).value_or(-1));
    // The size is tested first because the minimum of an empty list is undefined.
    if (version.components.size() < 2 || version.components.size() > 4 || std::ranges::min(version.components) < 0)
        Fail("\"{}\" is not a version", text);
    return version;
}

std::string DataVersion::ToString() const
{
    std::vector<std::string> pieces;
    for (int component : components)
        pieces.push_back(std::to_string(component));
    return Join(pieces, ".");
}

DataMigratorBlock& DataMigratorBlock::SetVersion(std::string_view version)
{
    blockVersion = DataVersion::Parse(version);
    return *this;
}

bool DataMigratorBlock::IsOfVersion(std::string_view version) const
{
    return blockVersion == DataVersion::Parse(version);
}

bool DataMigratorBlock::IsOfCurrentVersion() const
{
    return IsOfVersion(DataVersionService::APP_VERSION);
}

bool DataMigratorBlock::CanExecute(std::string_view fromVersion, std::string_view toVersion) const
{
    // From 0.3.0 to 0.3.1, a block tagged 0.3.1 runs and one tagged 0.3.0 does not. An untagged
    // block has no components, sorts below every parsed version and never runs.
    return DataVersion::Parse(fromVersion) < blockVersion && blockVersion <= DataVersion::Parse(toVersion);
}

} // namespace saltmarrow
