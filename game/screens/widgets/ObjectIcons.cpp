/*
 * Finds an object's row in a design table and fetches the sprite its icon name stands for. The two
 * public functions differ only in the table they read.
 */
#include "game/screens/widgets/ObjectIcons.h"

#include "engine/di/Container.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/ObjectData.h"
#include "game/core/design/ZoneObjectData.h"
#include "game/framework/gui/SpriteAtlasService.h"

namespace saltmarrow::ObjectIcons {

namespace {

// The services are resolved on each call, so a current container must be in place. A missing row
// or an empty icon name gives a default Sprite.
template <class Row>
Sprite IconOf(const std::string& objectId)
{
    Container& services = Container::Current();
    const auto row = services.Resolve<DatabaseService>().Get<Row>(objectId);
    return row && !row->icon.empty() ? services.Resolve<SpriteAtlasService>().GetSprite(row->icon) : Sprite();
}

} // namespace

Sprite OfGridObject(const std::string& objectId)
{
    return IconOf<GridObjectDataExtension>(objectId);
}

Sprite OfZoneObject(const std::string& objectId)
{
    return IconOf<ZoneObjectData>(objectId);
}

} // namespace saltmarrow::ObjectIcons
