/*
 * Builds a network list from the given local networks plus fixed partner names, and compares
 * lists.
 */
#include "framework/datapolicy/AdNetworkList.h"

#include "engine/base/Lists.h"

namespace saltmarrow::tolvane::datapolicy {

AdNetworkList::AdNetworkList(std::vector<std::string> localNetworks)
    : localNetworkList(std::move(localNetworks)),
      partnerNetworkList{"Ambrelo",   "Brindlecast", "Corvantle", "Dunmarq",   "Elsprig",   "Fenwhistle", "Glimmerot",
                         "Halvenna",  "Isquell",     "Jorrowby",  "Kestrivo",  "Lumbrask",  "Morrowisp",  "Nethercall",
                         "Ostrevane", "Pellowick",   "Quarnish",  "Rusklight", "Sorrelmast"},
      mediationPartnerNetworkList{"Tindervale", "Umberlyn",  "Vessowick", "Wrenhollow", "Xandermoor",
                                  "Yarrowmint", "Zellibeck", "Ashquill",  "Bellowmere", "Cindrelay",
                                  "Drossfern",  "Emberquay", "Frostwhin", "Gullivane"}
{
}

// The partner lists play no part, so a change to them alone does not make GDPRClientService ask
// for consent again.
bool AdNetworkList::operator==(const AdNetworkList& other) const
{
    // Membership alone would accept a subset, as {A} is contained in {A, B}; the size check rules
    // that out.
    return localNetworkList.size() == other.localNetworkList.size() &&
           std::ranges::all_of(localNetworkList,
                               [&](const std::string& name) { return Contains(other.localNetworkList, name); });
}

} // namespace saltmarrow::tolvane::datapolicy
