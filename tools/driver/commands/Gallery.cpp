// The sub-command that draws every sprite and template, to be looked over.
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "tools/driver/Session.h"
#include "tools/driver/Vocabulary.h"

#include <glm/common.hpp>

namespace saltmarrow::driver {
namespace {

// Ten by six makes 60 cells to a sheet, each 192 x 180 in a picture of 1920 x 1080.
constexpr int kColumns = 10;
constexpr int kRows = 6;
// Caption and margins leave 180 x 144 of such a cell for the item itself.
constexpr float kCaptionHeight = 30;
constexpr float kMargin = 6;
// Long enough for an effect to show something.
constexpr int kFramesBeforePicture = 8;

// A camera and a canvas, with whatever is put on them, for one picture. It is taken 1920 x 1080, a pixel to a unit.
class Stage {
public:
    // The members below are initialised before this body runs, so the camera and the canvas exist
    // already.
    Stage()
    {
        camera->background = Color::FromHex("#5b8791");
        canvas->AddComponent<Canvas>();
    }
    // Whatever is shown hangs below the root, so destroying it clears the picture for the next
    // stage. A copy would destroy the same root twice, hence the deleted copying.
    ~Stage() { root->Destroy(); }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Both anchors sit at (0, 0), so `place` is measured from that corner of the canvas.
    ObjectRef AddView(const Rect& place) const
    {
        const ObjectRef view = SceneObject::CreateUI("View", canvas);
        view->Rect().SetAnchors({0, 0}, {0, 0});
        view->Rect().SetAnchoredPosition(place.Center());
        view->Rect().SetSize(place.Size());
        return view;
    }

    // Writes the caption, and gives the room above it.
    Rect AddCell(int index, const std::string& caption) const
    {
        const Vec2 size = Screen::Size() / Vec2(kColumns, kRows);
        // Cells run from left to right and from the top down, while y grows upwards. Index 13 is
        // column 3 of the second row: 6 - 1 - 1 = 4 rows up, with its corner at (576, 720).
        const Vec2 corner = size * Vec2(index % kColumns, kRows - 1 - index / kColumns);
        const Handle<Label> label = AddView({corner.x, corner.y, size.x, kCaptionHeight})->AddComponent<Label>();
        label->fontSize = 18;
        label->minFontSize = 10;
        label->SetText(caption);
        return Rect::FromCorners(corner + Vec2(kMargin, kCaptionHeight), corner + size - kMargin);
    }

    // The order of these three matters: the camera and the canvas are created as children of the
    // root.
    const ObjectRef root = SceneObject::Create("Stage");
    const Handle<Camera> camera = SceneObject::Create("Camera", root)->AddComponent<Camera>();
    const ObjectRef canvas = SceneObject::CreateUI("Canvas", root);
};

template <class... Kinds>
bool IsAnyOf(const Behaviour* behaviour)
{
    // A cast to a kind that does not fit gives null, and the fold stops at the first that fits.
    // Classes derived from a listed kind count as well.
    return (dynamic_cast<const Kinds*>(behaviour) || ...);
}

// Only its looks: the game's own behaviours would need a running game.
void ShowLooks(ObjectRef inactive)
{
    // The branch must still be inactive here: behaviours that are not wanted are destroyed before
    // SetActive brings the rest to life.
    for (Behaviour* behaviour : inactive->BranchBehaviours(true)) {
        if (!IsAnyOf<Widget, Drawable, Canvas, LayoutGroup, FitToContent, IgnoreLayout>(behaviour))
            behaviour->Destroy();
    }
    inactive->SetActive(true);
}

void PlaceSprite(const Stage& stage, int cell, const Sprite& sprite)
{
    const Rect room = stage.AddCell(cell, sprite.Name());
    // The 1 in the minimum keeps small sprites at their own size. A sprite of 360 x 144 in a room
    // of 180 x 144 is scaled by 0.5 and drawn at 180 x 72, so `half` is (90, 36).
    const Vec2 half =
        sprite.Size() * std::min({1.0f, room.width / sprite.Size().x, room.height / sprite.Size().y}) / 2.0f;
    stage.AddView(Rect::FromCorners(room.Center() - half, room.Center() + half))->AddComponent<Image>()->sprite =
        sprite;
}

void PlaceWorldObject(const Stage& stage, int cell, const Template& source)
{
    const Rect room = stage.AddCell(cell, source.Name());
    // Scale and position are set on the holder, which leaves the template's own transform as it
    // was made.
    const ObjectRef holder = SceneObject::Create("Holder", stage.root);
    const ObjectRef object = source.InstantiateInactive(holder);
    ShowLooks(object);
    // The bounds grow from the screen point of the world's origin, so they include that point, and
    // an object with no drawable ends up with a size of zero.
    Vec2 low(stage.camera->WorldToScreenPoint({}));
    const Vec2 origin = low;
    Vec2 high = low;
    for (const Handle<Drawable>& drawable : object->GetComponentsInChildren<Drawable>()) {
        const Rect bounds = drawable->ScreenBounds(*stage.camera);
        low = glm::min(low, bounds.Min());
        high = glm::max(high, bounds.Max());
    }
    // Taking at least the room's size keeps the scale at 1 or below and avoids a division by zero.
    // Bounds of 360 x 100 in a room of 180 x 144 become 360 x 144, which gives a scale of 0.5.
    const Vec2 size = glm::max(high - low, room.Size());
    const float scale = std::min(room.width / size.x, room.height / size.y);
    holder->SetLocalScale(Vec3(scale));
    // The middle of the bounds may lie away from the origin, so the holder is shifted the other
    // way by that distance, scaled. If the middle is 40 pixels above the origin and the scale is
    // 0.5, the holder goes 20 pixels below the room's centre.
    holder->SetPosition(stage.camera->ScreenToGround(room.Center() - ((low + high) / 2.0f - origin) * scale));
}

// A faulty item is reported, and the others are still drawn.
void Attempt(Session& session, const std::string& name, const std::function<void()>& work)
{
    Guard(name, work);
    try {
        // Catches work that logged an error without throwing.
        session.FailOnLoggedError();
    } catch (const Error&) {
        // It is on standard error already, and counts towards the exit status.
    }
}

void TakePicture(Session& session, const std::string& name)
{
    // The frames must pass before the screenshot, or effects and layouts would be taken in their
    // first state.
    session.Step(kFramesBeforePicture);
    session.Screenshot(name);
}

template <class Item>
void DrawSheets(Session& session, const std::string& name, const std::vector<Item>& items,
                void (*place)(const Stage&, int, const Item&))
{
    constexpr std::size_t kCells = kColumns * kRows;
    // 130 items give three sheets of 60, 60 and 10, numbered from 1; an empty list gives none.
    for (std::size_t first = 0; first < items.size(); first += kCells) {
        // A new stage for each sheet, destroyed at the end of the round, keeps one sheet's items
        // out of the next.
        const Stage stage;
        for (std::size_t i = first; i < std::min(items.size(), first + kCells); ++i)
            Attempt(session, items[i].Name(), [&] { place(stage, static_cast<int>(i - first), items[i]); });
        Attempt(session, name, [&] { TakePicture(session, fmt::format("{}-{}", name, first / kCells + 1)); });
    }
}

// Draws an interface template; one of the world is kept for the sheets.
void DrawOrKeep(Session& session, const Template& source, std::vector<Template>& worldObjects)
{
    const Stage stage;
    const ObjectRef object = source.InstantiateInactive(stage.root);
    // An object without a rect belongs to the world. It is kept only if it has something to draw,
    // and the trial instance goes with the stage.
    if (!object->HasRect()) {
        if (object->GetComponentInChildren<Drawable>(true))
            worldObjects.push_back(source);
        return;
    }
    // A template with its own canvas stays below the root; any other needs the stage's canvas to
    // be drawn on.
    if (!object->GetComponent<Canvas>())
        object->SetParent(stage.canvas, false);
    ShowLooks(object);
    // Cuts off the first folder and makes the rest fit for a file name: "Templates/Menu/Shop#Row"
    // becomes "ui-Menu-Shop-Row". Without a slash, npos + 1 wraps to 0 and the whole path stays.
    const std::string path = source.Path().substr(source.Path().find('/') + 1);
    TakePicture(session, "ui-" + ReplaceAll(ReplaceAll(path, "/", "-"), "#", "-"));
}

int Gallery(const CommandLine& commandLine)
{
    Session session(commandLine);
    session.SetOption("shots", commandLine.OnlyOperand("folder"));
    session.SetOption("size", "1920x1080");
    // An empty text is found in every path, so an empty `only` lets everything through.
    const auto isWanted = [only = session.Option("only")](const std::string& path) {
        return path.find(only) != path.npos;
    };

    for (const SpriteAtlas& atlas : SpriteAtlas::LoadAll()) {
        if (isWanted("Sprites/" + atlas.Name()))
            DrawSheets(session, "sprites-" + ReplaceAll(atlas.Name(), "/", "-"), atlas.Sprites(), PlaceSprite);
    }
    std::vector<Template> worldObjects;
    for (const std::string& path : Template::List("Templates")) {
        if (isWanted(path))
            Attempt(session, path, [&] { DrawOrKeep(session, Template(path), worldObjects); });
    }
    // Must follow the loop above, which fills the list as it comes upon templates of the world.
    DrawSheets(session, "world", worldObjects, PlaceWorldObject);
    // Attempt swallows the exceptions, so the count of logged errors decides the status.
    return Log::ErrorCount() == 0 ? 0 : 1;
}

const bool added = Add<Command>({{"gallery", "DIR [--only TEXT]", "draws every sprite and template", Gallery}});

} // namespace
} // namespace saltmarrow::driver
