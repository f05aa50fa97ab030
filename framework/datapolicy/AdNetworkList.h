// The advertising networks that a consent covers. When the list changes, the question is asked again.
#pragma once

#include "engine/json/Fields.h"

#include <string>
#include <vector>

namespace saltmarrow::tolvane::datapolicy {

struct AdNetworkList {
    static constexpr const char* RESOURCE = "DataPolicy/NetworkList";

    std::vector<std::string> localNetworkList;
    std::vector<std::string> partnerNetworkList;
    std::vector<std::string> mediationPartnerNetworkList;
    FIELDS(localNetworkList, partnerNetworkList, mediationPartnerNetworkList)

    AdNetworkList() = default;
    // With the fixed partners.
    explicit AdNetworkList(std::vector<std::string> localNetworks);

    // By the local networks alone, in any order.
    bool operator==(const AdNetworkList& other) const;
};

} // namespace saltmarrow::tolvane::datapolicy
