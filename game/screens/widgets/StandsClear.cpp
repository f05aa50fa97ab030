/*
 * Lets an object use another place while its drawn box overlaps one of the named objects in its
 * panel. Awake has `places` remember the object before any late update settles it, and IsInTheWay
 * is handed over as the test.
 */
#include "game/screens/widgets/StandsClear.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/gui/GUIPanelView.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(StandsClear)

void StandsClear::Awake()
{
    places.Remember(*Object());
}

void StandsClear::LateUpdate()
{
    places.Settle(*Object(), otherPlace, [this] { return IsInTheWay(); });
}

bool StandsClear::IsInTheWay() const
{
    const Rect drawn = DrawnBounds(*Object());
    const Handle<GUIPanelView> panel = Object()->GetComponentInParent<GUIPanelView>();
    if (drawn.IsEmpty() || !panel)
        return false;
    for (const std::string& name : clearOf) {
        // Names are looked up under the panel on each test, so objects that come or go are
        // noticed; a name that is not found is passed over.
        const ObjectRef other = panel->Object()->Find(name);
        if (other && DrawnBounds(*other).Overlaps(drawn))
            return true;
    }
    return false;
}

} // namespace saltmarrow
