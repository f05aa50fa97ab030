/*
 * Hands out one bit for each layer name, in the order in which names are first asked for. Sets are
 * built by joining those bits, whether the names come from code or JSON.
 */
#include "engine/physics/LayerMask.h"

#include "engine/base/Error.h"
#include "engine/base/Lists.h"
#include "engine/json/Serialize.h"

namespace saltmarrow {

LayerMask LayerMask::Of(std::string_view layer)
{
    // The list lasts for the whole run. Bits may differ in another run, so only names are fit for
    // storing.
    static std::vector<std::string> names;
    if (!Contains(names, layer)) {
        if (names.size() == 32)
            Fail("There is no room for the physics layer '{}'", layer);
        names.emplace_back(layer);
    }
    // The third name has index 2 and gets bit value 4.
    return {1u << IndexOf(names, layer)};
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> layers)
{
    LayerMask mask;
    for (std::string_view layer : layers)
        mask = mask | Of(layer);
    return mask;
}

void ReadJson(const JsonIn& in, LayerMask& mask)
{
    std::vector<std::string> layers;
    if (in.IsString())
        ReadJson(in, layers.emplace_back());
    else
        ReadJson(in, layers);
    // Cleared first, so an empty list gives a mask that overlaps nothing.
    mask = {};
    for (const std::string& layer : layers)
        mask = mask | LayerMask::Of(layer);
}

} // namespace saltmarrow
