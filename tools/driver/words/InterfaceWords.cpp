// Aims, facts and words for what the canvases show.
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "tools/driver/Fingers.h"
#include "tools/driver/Script.h"
#include "tools/driver/Session.h"

namespace saltmarrow::driver {
namespace {

using Views = std::vector<SceneObject*>;

bool IsShown(const SceneObject& object)
{
    const auto* group = object.FindComponent<CanvasGroup>();
    const Vec3 scale = object.LocalScale();
    return object.ActiveSelf() && (!group || group->alpha > 0) && scale.x != 0 && scale.y != 0;
}

void CollectShown(const Views& branches, Views& found)
{
    for (SceneObject* object : branches) {
        if (!IsShown(*object))
            continue;
        if (object->HasRect())
            found.push_back(object);
        CollectShown(object->ChildList(), found);
    }
}

// The interface objects of those branches that are not hidden, as the tree lists them.
Views ShownIn(const Views& branches)
{
    Views found;
    CollectShown(branches, found);
    return found;
}

// Without its tags; empty for an object that shows none.
std::string TextOf(const SceneObject& object)
{
    const auto* label = object.FindComponent<Label>();
    if (!label || !label->Enabled() || label->color.a <= 0)
        return {};
    std::string text = label->Text();
    for (std::size_t open, close; label->richText && (close = text.find('>', open = text.find('<'))) != text.npos;)
        text.erase(open, close + 1 - open);
    return text;
}

// `step` is "Name" or "Name[2]".
Views Named(Views views, const std::string& step)
{
    const std::size_t bracket = step.ends_with(']') ? step.rfind('[') : step.npos;
    std::erase_if(views, [&](const SceneObject* view) { return view->Name() != step.substr(0, bracket); });
    if (bracket == step.npos)
        return views;
    const int place = Arguments({step.substr(bracket + 1, step.size() - bracket - 2)}).Integer("a number in brackets");
    return place >= 1 && place <= Count(views) ? Views{views[place - 1]} : Views{};
}

Views AtPath(const std::string& path)
{
    Views branches = Scene::Roots();
    Views matches;
    for (const std::string& step : Split(path, '/')) {
        matches = Named(ShownIn(branches), step);
        branches.clear();
        for (const SceneObject* match : matches)
            branches.insert(branches.end(), match->ChildList().begin(), match->ChildList().end());
    }
    return matches;
}

Views Showing(const std::string& text)
{
    Views whole, partly;
    for (SceneObject* view : ShownIn(Scene::Roots())) {
        if (const std::string shown = TextOf(*view); shown.find(text) != shown.npos)
            (shown == text ? whole : partly).push_back(view);
    }
    return whole.empty() ? partly : whole;
}

// The first that a touch would reach, preferring controls; or else just the first.
std::optional<Target> Choose(Views views)
{
    std::ranges::stable_partition(views, [](SceneObject* view) { return bool(view->GetComponentInParent<Control>()); });
    std::vector<Target> targets;
    for (SceneObject* view : views)
        targets.push_back({view->Rect().WorldRect().Center(), view});
    if (const Target* clear = FindIf(targets, [](const Target& target) { return ObstacleTo(target).empty(); }))
        return *clear;
    return targets.empty() ? std::nullopt : std::optional(targets.front());
}

std::optional<Target> FindView(Session&, Arguments& arguments)
{
    const std::string path = arguments.Text("an aim");
    const Views views = AtPath(path);
    return Choose(views.empty() ? Showing(path) : views);
}

std::optional<Target> FindLink(Session&, Arguments& arguments)
{
    const std::string id = arguments.Text("a link's id");
    for (SceneObject* view : ShownIn(Scene::Roots())) {
        const auto* label = view->FindComponent<Label>();
        if (const std::optional<Vec2> position = label ? label->LinkPosition(id) : std::nullopt)
            return Target{*position, view};
    }
    return std::nullopt;
}

ObjectRef AimedView(Session& session, Arguments& arguments)
{
    return FindTarget(session, arguments).value_or(Target{}).view;
}

std::string BranchText(Session& session, Arguments& arguments)
{
    const ObjectRef aimed = AimedView(session, arguments);
    std::vector<std::string> texts;
    for (const SceneObject* view : aimed ? ShownIn({&*aimed}) : Views{})
        texts.push_back(TextOf(*view));
    std::erase(texts, "");
    return Join(texts, " ");
}

std::string IsUsable(Session& session, Arguments& arguments)
{
    const ObjectRef view = AimedView(session, arguments);
    const Handle<Control> control = view ? view->GetComponentInParent<Control>() : Handle<Control>();
    return Say(control && control->IsUsable());
}

void ScrollTo(Session& session, Arguments& arguments)
{
    const ObjectRef item = AimedView(session, arguments);
    const Handle<ScrollView> scroll = item ? item->GetComponentInParent<ScrollView>() : Handle<ScrollView>();
    if (!scroll)
        Fail("it is {}", item ? "in no scroll view" : "not there");
    scroll->ScrollIntoView(item);
    session.Step();
}

void PrintTree(Session&, Arguments&)
{
    for (const SceneObject* view : ShownIn(Scene::Roots())) {
        const std::string text = TextOf(*view);
        const bool isControl = view->FindComponent<Control>();
        if (isControl || !text.empty())
            fmt::print("{}{}{}\n", view->Path(), isControl ? " (control)" : "", text.empty() ? "" : ": " + text);
    }
}

const bool addedAims = Add<Aim>({
    {"ui", "PATH", "an interface object, or else a label's text; 'ui' may be left out", FindView},
    {"text", "TEXT", "the label that shows it",
     [](Session&, Arguments& arguments) { return Choose(Showing(arguments.Text("a text"))); }},
    {"link", "ID", "a link in a label", FindLink},
});

const bool addedFacts = Add<Fact>({
    {"shows", "TEXT", "whether a label contains it",
     [](Session&, Arguments& arguments) { return Say(!Showing(arguments.Text("a text")).empty()); }},
    {"text-of", "AIM", "what the labels of that branch say", BranchText},
    {"views", "PATH", "how many shown objects match",
     [](Session&, Arguments& arguments) { return Say(AtPath(arguments.Text("a path")).size()); }},
    {"usable", "AIM", "whether it is a control that is not greyed out", IsUsable},
});

const bool addedWords = Add<Word>({
    {"scroll-to", "AIM", "brings an item of a scroll view into sight", ScrollTo},
    {"tree", "", "lists the controls and texts that are shown", PrintTree},
});

} // namespace
} // namespace saltmarrow::driver
