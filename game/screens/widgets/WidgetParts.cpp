/*
 * Supplies the small steps that widgets and panels repeat: taking parts from a pool and giving
 * them back, binding buttons, and setting plain, translated or counted text. AddItemIcon builds on
 * AddPooled, and ReleaseChildren is the counterpart of both.
 */
#include "game/screens/widgets/WidgetParts.h"

#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/ObjectData.h"
#include "game/core/startup/Installers.h"
#include "game/framework/factory/FactoryPool.h"
#include "game/framework/gui/GUIPanelView.h"
#include "game/screens/widgets/ObjectIcons.h"

namespace saltmarrow {

ObjectRef WidgetParts::AddPooled(const std::string& templateKey, ObjectRef parent)
{
    const std::string path = Installer::Resolve<DatabaseService>().GetAssetPath(templateKey);
    const ObjectRef part = FactoryPool::GetPooled(path, parent);
    // A pooled part can come back with the position and scale of its last use.
    part->SetLocalPosition(Vec3(0));
    part->SetLocalScale(Vec3(1));
    return part;
}

ObjectRef WidgetParts::AddItemIcon(const GridObjectDataExtension& item, ObjectRef parent)
{
    const ObjectRef icon = AddPooled("item_icon_comp_hud", parent);
    icon->GetComponentInChildren<Image>()->SetSprite(ObjectIcons::OfGridObject(item.objectId));
    return icon;
}

void WidgetParts::ReleaseChildren(ObjectRef parent)
{
    // Switching a child off is the whole release; nothing is destroyed here.
    for (const ObjectRef& child : parent->Children())
        child->SetActive(false);
}

void WidgetParts::Rebind(Handle<Button> button, Action action)
{
    button->onClick.Clear();
    button->onClick.Add(std::move(action));
}

void WidgetParts::SetViewText(Handle<GUIPanelView> panel, std::string_view viewId, std::string text)
{
    panel->ViewObject(viewId)->GetComponent<Label>()->SetText(std::move(text));
}

std::string WidgetParts::ObjectName(const std::string& objectId)
{
    return Localization::Translate("GridObjects/" + objectId);
}

std::string WidgetParts::ObjectDescription(const std::string& objectId)
{
    return Localization::Translate("GridObjectsDescription/" + objectId);
}

// `count` starts empty, so the first call sets the text even for 0. After a 3, another 3 is
// skipped only while the label still reads "x3" and has no term; if other code has written to the
// label, the text is set again.
void WidgetParts::CountText::Show(Label& label, int shown)
{
    // Giving a label without a term the text that it has already changes nothing.
    if (count == shown && label.term.empty() && label.Text() == text)
        return;
    text = fmt::format("x{}", shown);
    label.SetText(text);
    count = shown;
}

} // namespace saltmarrow
