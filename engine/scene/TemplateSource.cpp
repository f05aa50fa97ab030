/*
 * Loads template files and expands a template into plain JSON in which no "use" or parameter is
 * left to resolve. A definition is copied, its parameters are filled in, and the templates its
 * nodes use are expanded recursively, with the node's own members laid over the result. Parsed
 * files and argument-free expansions are kept in two maps until `ClearCache`. Paths name a whole
 * file or, after "#", one entry of its catalogue.
 */
#include "engine/scene/TemplateSource.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

#include <unordered_map>

namespace saltmarrow {
namespace {

// The outermost template has depth 0 and every use adds one, so 24 nested uses pass and the next
// fails. Without a limit, a template that uses itself would recurse until the stack ran out.
constexpr int kMaxUseDepth = 24;

// Both maps hand out references, which stay valid while other entries are added and end with
// `ClearCache`.
std::unordered_map<std::string, JsonDocument> files;
std::unordered_map<std::string, Json> expanded;

std::string FileOf(const std::string& path)
{
    // "Parts#card" gives "Parts"; without "#" the whole path is returned.
    return path.substr(0, path.find('#'));
}

const Json& ReadFile(const std::string& file)
{
    if (!files.contains(file))
        files.emplace(file, JsonDocument::Parse(Resources::ReadText(file), file));
    return files.at(file).Root();
}

const Json* FindDefinition(const std::string& path)
{
    const std::string file = FileOf(path);
    if (!files.contains(file) && !Resources::Exists(file))
        return nullptr;
    const Json& root = ReadFile(file);
    // A catalogue is not itself a template, so naming its file without an entry finds nothing.
    if (file == path)
        return root.is_object() && !root.contains("catalogue") ? &root : nullptr;
    const std::string entry = path.substr(file.size() + 1);
    return root.contains("catalogue") && root["catalogue"].contains(entry) ? &root["catalogue"][entry] : nullptr;
}

// Moves the member out, so that what remains of the object can be handled without it.
Json Take(Json& object, const char* key, Json absent)
{
    if (!object.contains(key))
        return absent;
    Json value = std::move(object[key]);
    object.erase(key);
    return value;
}

void Substitute(Json& value, const Json& parameters)
{
    if (value.is_structured()) {
        // Visits values alone; member names are never substituted.
        for (Json& inner : value)
            Substitute(inner, parameters);
        return;
    }
    if (!value.is_string() || value.get_ref<const std::string&>().find('$') == std::string::npos)
        return;
    std::string text = value;
    // A string that is wholly "$size" takes the parameter with its JSON type, so 96 stays a
    // number. In "${size}px" it becomes text, "96px". A "$" followed by neither a letter nor a
    // brace stays as it is.
    if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
        if (!parameters.contains(text.substr(1)))
            Fail("there is no parameter '{}'", text.substr(1));
        value = parameters[text.substr(1)];
        return;
    }
    for (const auto& [name, argument] : parameters.items())
        text =
            ReplaceAll(text, "${" + name + "}", argument.is_string() ? argument.get<std::string>() : argument.dump());
    if (text.find("${") != std::string::npos)
        Fail("'{}' names a parameter that there is not", text);
    value = text;
}

struct ChildPlace {
    Json* siblings = nullptr;
    std::size_t index = 0;
};

// Breadth first, so the nearest match is found; the node itself is not considered. It returns the
// array and index rather than the child, because the caller may erase or replace it.
ChildPlace FindDescendant(Json& node, const Json& name)
{
    std::vector<Json*> queue{&node};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (!queue[next]->contains("children"))
            continue;
        Json& children = (*queue[next])["children"];
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i].contains("name") && children[i]["name"] == name)
                return {&children, i};
            queue.push_back(&children[i]);
        }
    }
    return {};
}

// Expands one file's nodes; a template that they use is expanded by an expander of its own.
class Expander {
public:
    static Json Expand(const std::string& path, const Json& arguments, int depth)
    {
        const Json* definition = FindDefinition(path);
        if (!definition)
            Fail("There is no template '{}'", path);
        try {
            if (depth > kMaxUseDepth)
                Fail("the template uses itself");
            // A copy, since the cached definition serves other uses with other arguments.
            Json node = *definition;
            // The declared parameters double as defaults, and an argument that was not declared is
            // an error.
            Json parameters = Take(node, "params", Json::object());
            for (const auto& [name, value] : arguments.items()) {
                if (!parameters.contains(name))
                    Fail("there is no parameter '{}'", name);
                parameters[name] = value;
            }
            // Comes before any "use" is expanded, so arguments passed on to inner templates
            // already hold their final values.
            Substitute(node, parameters);
            if (!node.contains("name"))
                node["name"] = path.substr(path.find_last_of("/#") + 1);
            return Expander(FileOf(path), depth).ExpandNode(std::move(node));
        } catch (const std::exception& error) {
            // Each level of use puts its path in front, so the message shows the chain from the
            // outermost template to the fault.
            Fail("{}: {}", path, error.what());
        }
    }

private:
    Expander(std::string file, int depth) : file(std::move(file)), depth(depth) {}

    Json ExpandNode(Json node) const
    {
        if (!node.is_object())
            Fail("a node must be an object, not {}", node.dump());
        Json result = Json::object();
        if (node.contains("use")) {
            const std::string used = Take(node, "use", {});
            // "#row" means an entry of the file this expander works on, hence the file name in
            // front.
            result = Expand(used.starts_with('#') ? file + used : used, Take(node, "args", Json::object()), depth + 1);
        }
        Override(result, std::move(node));
        return result;
    }

    void Override(Json& node, Json changes) const
    {
        // Taken out before the merge, which would replace the inherited array as a whole.
        Json children = Take(changes, "children", Json::array());
        // A new anchor makes inherited offsets meaningless, so they go, while an inherited size
        // stays. Those given in the changes return with the merge.
        if (changes.contains("rect") && changes["rect"].contains("anchor") && node.contains("rect")) {
            for (const char* key : {"position", "margins", "anchorMin", "anchorMax"})
                node["rect"].erase(key);
        }
        // A member set to null in the changes removes the inherited one.
        node.merge_patch(changes);

        // New children are added last, so that they cannot be mistaken for inherited ones.
        Json added = Json::array();
        for (Json& child : children) {
            // Searched anew for every child, as an earlier removal may have shifted the indices. A
            // child without a name is always added.
            const ChildPlace place = child.contains("name") ? FindDescendant(node, child["name"]) : ChildPlace{};
            if (!place.siblings)
                added.push_back(ExpandNode(std::move(child)));
            else if (child.value("remove", false))
                place.siblings->erase(place.index);
            else if (child.contains("use"))
                (*place.siblings)[place.index] = ExpandNode(std::move(child));
            else
                Override((*place.siblings)[place.index], std::move(child));
        }
        // "children" is touched only if there is something to add, so a leaf gains no empty array.
        for (Json& child : added)
            node["children"].push_back(std::move(child));
    }

    std::string file;
    int depth;
};

} // namespace

bool TemplateSource::Exists(const std::string& path)
{
    return FindDefinition(path) != nullptr;
}

std::vector<std::string> TemplateSource::PathsIn(const std::string& file)
{
    const Json& root = ReadFile(file);
    if (!root.contains("catalogue"))
        return {file};
    std::vector<std::string> paths;
    // A catalogue "Parts" with entries card and row gives "Parts#card" and "Parts#row".
    for (const auto& entry : root["catalogue"].items())
        paths.push_back(file + "#" + entry.key());
    return paths;
}

const Json& TemplateSource::Expanded(const std::string& path)
{
    // Expanded without arguments, so parameters take their defaults. Inner uses are not stored,
    // since their results depend on their arguments.
    if (!expanded.contains(path))
        expanded.emplace(path, Expander::Expand(path, Json::object(), 0));
    return expanded.at(path);
}

void TemplateSource::ClearCache()
{
    files.clear();
    expanded.clear();
}

} // namespace saltmarrow
