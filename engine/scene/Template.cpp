/*
 * Turns the expanded JSON of a template into scene objects. `TreeOf` reads a path once into a tree
 * of `Node`s, which is kept and shared by later instances. `TemplateBuilder` makes an inactive
 * copy of that tree in two passes, objects and behaviours first and behaviour fields second.
 * `Template` then puts the copy under its parent and, in `Instantiate`, gives the root the active
 * flag its template asks for. The kept nodes point into the JSON held by `TemplateSource`, so both
 * caches are cleared together.
 */
#include "engine/scene/Template.h"

#include "engine/resources/Resources.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectDescription.h"
#include "engine/scene/TemplateSource.h"

namespace saltmarrow {
namespace {

// One node of an expanded template, read once so that instances are cheap to make.
struct Node {
    // `fields` points into the cached JSON and does not own it. `place` is kept for the messages
    // of a later `Fill`.
    struct Part {
        const BehaviourRegistry::Kind* kind;
        const Json* fields;
        std::string place;
    };

    std::string name;
    bool active = true;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    std::optional<RectDescription> rect;
    FIELDS(name, active, position, rotation, scale, rect)

    std::vector<Part> behaviours;
    std::vector<Node> children;
};

// Adding an entry does not move the others, so references from `TreeOf` and pointers to their
// parts hold until `ClearCache`.
std::unordered_map<std::string, Node> trees;

void RejectUnknown(const std::vector<std::string>& unknownMembers)
{
    if (!unknownMembers.empty())
        Fail("{}: there is no such member", unknownMembers.front());
}

Node ReadNode(const Json& json, const std::string& parentPlace, bool isUnderRect)
{
    Node node;
    std::vector<std::string> unknownMembers;
    JsonContext context{parentPlace, &unknownMembers};
    const JsonIn in(json, context);
    if (const auto name = in.Member("name"))
        ReadJson(*name, node.name);
    // Children receive this as their parent place, so an error reads like "Templates/Shop > Offer
    // > Icon".
    context.source += " > " + node.name;

    FieldReader reader(in);
    node.Fields(reader);
    RejectUnknown(unknownMembers);
    // The children are told that they are under a rectangle too, so from the first node that has
    // one, everything below it gets one.
    if (!node.rect && isUnderRect)
        node.rect = RectDescription::FillingParent();

    for (std::string_view key : in.MemberNames()) {
        const JsonIn member = *in.Member(key);
        // What follows "#" is dropped for the lookup, so "Image" and "Image#2" can put two
        // behaviours of one kind on a node.
        if (const auto* kind = BehaviourRegistry::Find(key.substr(0, key.find('#')))) {
            node.behaviours.push_back({kind, &member.Value(), member.Place()});
        } else if (key == "children") {
            for (std::size_t i = 0; i < member.ArraySize(); ++i)
                node.children.push_back(ReadNode(member.Element(i).Value(), context.source, node.rect.has_value()));
        } else if (!reader.HasRead(key)) {
            member.Reject("there is no such member or behaviour");
        }
    }
    return node;
}

const Node& TreeOf(const std::string& path)
{
    // If reading throws, nothing is stored, and the next call tries again.
    if (!trees.contains(path))
        trees.emplace(path, ReadNode(TemplateSource::Expanded(path), path, false));
    return trees.at(path);
}

} // namespace

// Makes an inactive instance: every object and behaviour first, so that fields can then refer to any of them.
class TemplateBuilder {
public:
    static ObjectRef Build(const Node& tree)
    {
        TemplateBuilder builder;
        // Made inactive whatever the template says. Children keep their own flags, but under an
        // inactive root none is active in the hierarchy.
        const ObjectRef root = new SceneObject(tree.name, nullptr, false);
        try {
            builder.Shape(*root, tree);
            for (const auto& [behaviour, part] : builder.unfilled)
                Fill(*behaviour, *part);
        } catch (...) {
            // Takes the half-made instance out of the scene before the error goes on to the
            // caller.
            root->Destroy();
            throw;
        }
        return root;
    }

private:
    void Shape(SceneObject& object, const Node& node)
    {
        // The position has to be set before `AddRect`, which takes its x and y as the anchored
        // position.
        object.SetLocalPosition(node.position);
        object.SetLocalEulerAngles(node.rotation);
        object.SetLocalScale(node.scale);
        if (node.rect)
            node.rect->ApplyTo(object.AddRect());
        for (const Node::Part& part : node.behaviours) {
            unfilled.emplace_back(part.kind->create(), &part);
            object.Attach(unfilled.back().first);
        }
        // The new child enters its parent's list in its constructor, which is why the pointer is
        // not kept here.
        for (const Node& child : node.children)
            Shape(*new SceneObject(child.name, &object, child.active), child);
    }

    static void Fill(Behaviour& behaviour, const Node::Part& part)
    {
        std::vector<std::string> unknownMembers;
        const JsonContext context{part.place, &unknownMembers, &behaviour.ObjectUnchecked()};
        const JsonIn in(*part.fields, context);
        FieldReader reader(in);
        // Starts from the behaviour's own setting, which stays if the member is absent. It is
        // applied last, when the other fields are filled.
        bool enabled = behaviour.Enabled();
        reader("enabled", enabled);
        part.kind->readFields(behaviour, reader);
        reader.ReportUnknownMembers();
        RejectUnknown(unknownMembers);
        behaviour.SetEnabled(enabled);
    }

    std::vector<std::pair<Behaviour*, const Node::Part*>> unfilled;
};

bool Template::Exists(const std::string& path)
{
    return TemplateSource::Exists(path);
}

std::vector<std::string> Template::List(const std::string& folder)
{
    constexpr std::string_view extension = ".json";
    std::vector<std::string> paths;
    for (const std::string& file : Resources::List(folder, extension)) {
        // "Shop.json" is cut to "Shop", which yields itself or, for a catalogue, paths such as
        // "Shop#card".
        for (std::string& path : TemplateSource::PathsIn(file.substr(0, file.size() - extension.size())))
            paths.push_back(std::move(path));
    }
    return paths;
}

void Template::ClearCache()
{
    trees.clear();
    TemplateSource::ClearCache();
}

std::string Template::Name() const
{
    return TreeOf(path).name;
}

ObjectRef Template::Instantiate(ObjectRef parent) const
{
    const ObjectRef instance = InstantiateInactive(parent);
    // Comes after the parent is set, so behaviours wake in their final place. If the template's
    // root is inactive, this changes nothing.
    instance->SetActive(TreeOf(path).active);
    return instance;
}

ObjectRef Template::InstantiateInactive(ObjectRef parent) const
{
    const ObjectRef instance = TemplateBuilder::Build(TreeOf(path));
    // `false` keeps the local values, so they are taken relative to the new parent.
    instance->SetParent(parent, false);
    return instance;
}

void ReadJson(const JsonIn& in, Template& value)
{
    std::string path;
    ReadJson(in, path);
    // An empty path is accepted and gives a `Template` that tests false. Any other is checked for
    // existence here, but not expanded, so faults inside it appear on first use.
    if (!path.empty() && !Template::Exists(path))
        in.Reject(fmt::format("there is no template '{}'", path));
    value = Template(path);
}

} // namespace saltmarrow
