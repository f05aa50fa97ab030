/*
 * Gives a test's variant data as text or as a map by key, and makes the history record of a test
 * being left. Without variant data both readers return nullopt, not an empty value.
 */
#include "framework/services/abtest/ABTestData.h"

namespace saltmarrow::tolvane {

std::optional<std::string> ABTestInstanceData::VariandDataAsStr() const
{
    return VariantData ? std::optional(VariantData->Dump()) : std::nullopt;
}

std::optional<OrderedMap<std::string, JsonDocument>> ABTestInstanceData::VariandDataAsDict() const
{
    if (!VariantData)
        return std::nullopt;
    return FromJson<OrderedMap<std::string, JsonDocument>>(VariantData->Root(), {.source = "variantData"});
}

ABTestInstanceHistoryData ABTestInstanceHistoryData::From(const ABTestInstanceData& test, std::string leaveTimestamp,
                                                          std::string leaveAppVersion, std::string leaveBuildNumber)
{
    // Filled by position, so the order must match the struct: the three leave values come before
    // TestSlug. Swapped neighbours of the same type would still compile.
    return {test.TestKey,
            test.VariantKey,
            test.RegisterTimestamp,
            test.RegisterAppVersion,
            test.RegisterBuildNumber,
            std::move(leaveTimestamp),
            std::move(leaveAppVersion),
            std::move(leaveBuildNumber),
            test.TestSlug};
}

} // namespace saltmarrow::tolvane
