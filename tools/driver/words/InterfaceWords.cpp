// Aims, facts and words for what the canvases show.
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "tools/driver/Fingers.h"
#include "tools/driver/Script.h"
#include "tools/driver/Session.h"

namespace saltmarrow::driver {
namespace {

using Views = std::vector<SceneObject*>;

// An interface object that is drawn strongly enough to be made out, and the strength of its branch's tint: what has
// faded to a fraction of it reads as nothing to a player, however it is still laid out.
struct Seen {
    // Not owned. Sights are gathered anew for each question and not kept from one frame to the
    // next, since the scene may drop the object.
    SceneObject* view = nullptr;
    float strength = 1;
};
using Sight = std::vector<Seen>;

// Walks the tree depth first, putting a parent before its children, and it is this order that
// "Name[2]" and the choice among several matches rest on. An object that is inactive, flattened or
// too faint takes its whole branch out with it.
void CollectSeen(const Views& branches, float handed, Sight& found)
{
    for (SceneObject* object : branches) {
        const Vec3 scale = object->LocalScale();
        // A scale of zero across or upwards leaves nothing to see, though the object is still
        // active.
        if (!object->ActiveSelf() || scale.x == 0 || scale.y == 0)
            continue;
        const float strength = StrengthOf(*object, handed);
        if (strength < kSeenAlpha)
            continue;
        // An object without a rectangle is not listed itself, but its children are still visited.
        if (object->HasRect())
            found.push_back({object, strength});
        CollectSeen(object->ChildList(), strength, found);
    }
}

// The interface objects that are seen, as the tree lists them.
Sight Seeing()
{
    Sight found;
    CollectSeen(Scene::Roots(), 1, found);
    return found;
}

// Those of them in the branch of one of the roots, or below them only.
Views Within(const Sight& sight, const Views& roots, bool isBelow = false)
{
    Views found;
    for (const Seen& seen : sight) {
        // An object counts as a child of itself here, which is why the root has to be ruled out
        // separately when only what lies below it is wanted. Going through the sight and not the
        // roots keeps tree order and lists an object once, even if several roots contain it.
        if (std::ranges::any_of(roots, [&](SceneObject* root) {
                return seen.view->IsChildOf(root) && !(isBelow && seen.view == root);
            }))
            found.push_back(seen.view);
    }
    return found;
}

// Without its tags; empty for an object that shows none, or shows it too faintly to be read.
std::string TextOf(const Seen& seen)
{
    const auto* label = seen.view->FindComponent<Label>();
    // The label's own alpha and its branch's strength multiply: 0.5 in a branch at 0.5 is 0.25,
    // and that is held against the threshold.
    if (!label || !label->Enabled() || label->color.a * seen.strength < kSeenAlpha)
        return {};
    std::string text = label->Text();
    // Cuts one tag on each round: "<b>Go</b>" becomes "Go</b>" and then "Go". If there is no "<",
    // the search for ">" starts at npos and finds nothing, which ends the loop. A "<" that is
    // never closed stays in the text.
    for (std::size_t open, close; label->richText && (close = text.find('>', open = text.find('<'))) != text.npos;)
        text.erase(open, close + 1 - open);
    return text;
}

// `step` is "Name" or "Name[2]".
Views Named(Views views, const std::string& step)
{
    // For "Row[2]" the bracket is at 3, so the name is "Row" and the number is the one character
    // from 4 on. Without a bracket, npos makes substr take the whole step.
    const std::size_t bracket = step.ends_with(']') ? step.rfind('[') : step.npos;
    std::erase_if(views, [&](const SceneObject* view) { return view->Name() != step.substr(0, bracket); });
    if (bracket == step.npos)
        return views;
    // Counts from one through all the matches in tree order, whichever parents they have. A number
    // out of range gives no match.
    const int place = Arguments({step.substr(bracket + 1, step.size() - bracket - 2)}).Integer("a number in brackets");
    return place >= 1 && place <= Count(views) ? Views{views[place - 1]} : Views{};
}

// The first step may name a root or anything beneath it. Later steps look strictly below the
// matches so far, at any depth, so "Shop/Buy" finds a Buy several levels down. All steps use one
// sight.
Views AtPath(const std::string& path)
{
    const Sight sight = Seeing();
    Views matches = Scene::Roots();
    bool isBelow = false;
    for (const std::string& step : Split(path, '/')) {
        matches = Named(Within(sight, matches, isBelow), step);
        isBelow = true;
    }
    return matches;
}

Views Showing(const std::string& text)
{
    Views whole, partly;
    for (const Seen& seen : Seeing()) {
        if (const std::string shown = TextOf(seen); shown.find(text) != shown.npos)
            (shown == text ? whole : partly).push_back(seen.view);
    }
    // Exact matches push out partial ones: with the labels "Play" and "Play again", the text
    // "Play" gives only the first.
    return whole.empty() ? partly : whole;
}

// The first that a touch would reach, preferring controls; or else just the first.
std::optional<Target> Choose(Views views)
{
    // Parents are searched too, so a label on a button counts as a control. The partition has to
    // be stable to keep tree order within both groups.
    std::ranges::stable_partition(views, [](SceneObject* view) { return bool(view->GetComponentInParent<Control>()); });
    std::vector<Target> targets;
    for (SceneObject* view : views)
        targets.push_back({view->Rect().WorldRect().Center(), view});
    if (const Target* clear = FindIf(targets, [](const Target& target) { return ObstacleTo(target).empty(); }))
        return *clear;
    // If everything is covered, the first is returned all the same, so an empty result means that
    // nothing matched.
    return targets.empty() ? std::nullopt : std::optional(targets.front());
}

std::optional<Target> FindView(Session&, Arguments& arguments)
{
    const std::string path = arguments.Text("an aim");
    const Views views = AtPath(path);
    // Text is searched only when no object matches the path, so an object's name wins over a label
    // that says the same.
    return Choose(views.empty() ? Showing(path) : views);
}

std::optional<Target> FindLink(Session&, Arguments& arguments)
{
    const std::string id = arguments.Text("a link's id");
    for (const Seen& seen : Seeing()) {
        const auto* label = seen.view->FindComponent<Label>();
        // Aims at the link's own position and not at the label's centre, which may lie on other
        // words.
        if (const std::optional<Vec2> position = label ? label->LinkPosition(id) : std::nullopt)
            return Target{*position, seen.view};
    }
    return std::nullopt;
}

ObjectRef AimedView(Session& session, Arguments& arguments)
{
    // The view is null if the aim finds nothing, so callers must test it before use.
    return FindTarget(session, arguments).value_or(Target{}).view;
}

std::string BranchText(Session& session, Arguments& arguments)
{
    const ObjectRef aimed = AimedView(session, arguments);
    std::vector<std::string> texts;
    for (const Seen& seen : Seeing()) {
        if (aimed && seen.view->IsChildOf(aimed))
            texts.push_back(TextOf(seen));
    }
    // Objects without readable text add empty strings. Left in, they would put extra spaces into
    // the joined text, which scripts compare.
    std::erase(texts, "");
    return Join(texts, " ");
}

std::string IsUsable(Session& session, Arguments& arguments)
{
    const ObjectRef view = AimedView(session, arguments);
    // Aiming at the label on a button asks about the button. Something that is missing, or is no
    // control, answers false and does not fail.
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
    // Runs a frame, so that the next line of the script finds the item where the scrolling has put
    // it.
    session.Step();
}

void PrintTree(Session&, Arguments&)
{
    for (const Seen& seen : Seeing()) {
        const std::string text = TextOf(seen);
        const bool isControl = seen.view->FindComponent<Control>();
        // Objects that are neither controls nor show text, such as plain containers, are left out
        // of the list.
        if (isControl || !text.empty())
            fmt::print("{}{}{}\n", seen.view->Path(), isControl ? " (control)" : "", text.empty() ? "" : ": " + text);
    }
}

// "text" skips the search by path, and so reaches a label whose words are also the name of some
// object.
const bool addedAims = Add<Aim>({
    {"ui", "PATH", "an interface object, or else a label's text; 'ui' may be left out", FindView},
    {"text", "TEXT", "the label that shows it",
     [](Session&, Arguments& arguments) { return Choose(Showing(arguments.Text("a text"))); }},
    {"link", "ID", "a link in a label", FindLink},
});

// "shows" is content with part of a label's text, and "views" counts by path alone, without
// falling back to texts as the "ui" aim does.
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
