// A tree of scene objects described in JSON, from which any number of instances can be made.
//
//     { "use": "Templates/Parts/Card", "args": { "title": "Shop" },
//       "name": "Offer", "rect": { "anchor": "top", "position": [0, -40], "size": [300, 200] },
//       "OfferView": { "icon": "Icon" },
//       "children": [ { "name": "Icon", "rect": { "size": 96 }, "Image": { "sprite": "coin" } } ] }
//
// docs/templates.md describes the format.
#pragma once

#include "engine/scene/SceneFwd.h"

#include <string>
#include <vector>

namespace saltmarrow {

class JsonIn;

// A light value: the resource path, which is read once, on first use. "File#entry" names one entry of a catalogue.
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : path(std::move(path)) {}

    static bool Exists(const std::string& path);
    // Every template under a resource folder, each entry of a catalogue by itself.
    static std::vector<std::string> List(const std::string& folder);
    static void ClearCache();

    explicit operator bool() const { return !path.empty(); }
    const std::string& Path() const { return path; }
    std::string Name() const;

    // The whole tree is built, with its local values under `parent`, before any behaviour wakes. A missing or faulty
    // template throws an error that names the file and the place in it.
    ObjectRef Instantiate(ObjectRef parent = {}) const;
    // The same with the root switched off, so that nothing wakes yet.
    ObjectRef InstantiateInactive(ObjectRef parent = {}) const;

    bool operator==(const Template&) const = default;

private:
    std::string path;
};

void ReadJson(const JsonIn& in, Template& value);

} // namespace saltmarrow
