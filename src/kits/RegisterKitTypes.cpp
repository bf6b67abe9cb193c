/*
 * Fills a ClassDB with the component types of the kits. The minimap item and the first-person
 * types are added here one by one, while the panel and touch kits add theirs through functions of
 * their own that get the same ClassDB. The advertising kit has no entry because its Advertisement
 * is an engine service, not a component.
 */
#include "kits/RegisterKitTypes.h"

#include "engine/core/ClassDB.h"
#include "kits/fps/AimingView.h"
#include "kits/fps/BodyPart.h"
#include "kits/fps/CameraControl.h"
#include "kits/fps/Explosive.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/MouseLook.h"
#include "kits/fps/NpcAttack.h"
#include "kits/fps/NpcDamage.h"
#include "kits/fps/NpcRegistry.h"
#include "kits/fps/NpcSpawner.h"
#include "kits/fps/Pickup.h"
#include "kits/fps/PlayerMovement.h"
#include "kits/fps/WaveManager.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponEffects.h"
#include "kits/fps/WeaponSet.h"
#include "kits/fps/WaypointGroup.h"
#include "kits/minimap/MinimapItem.h"
#include "kits/panels/PanelTypes.h"
#include "kits/touch/TouchTypes.h"

namespace gw {

void registerKitTypes(ClassDB& classes) {
    classes.add<MinimapItem>();
    classes.add<AimingView>();
    classes.add<BodyPart>();
    classes.add<CameraControl>();
    classes.add<Explosive>();
    classes.add<FpsPlayer>();
    classes.add<MouseLook>();
    classes.add<NpcAttack>();
    classes.add<NpcDamage>();
    classes.add<NpcRegistry>();
    classes.add<NpcSpawner>();
    classes.add<Pickup>();
    classes.add<PlayerMovement>();
    classes.add<WaveManager>();
    classes.add<Weapon>();
    classes.add<WeaponEffects>();
    classes.add<WeaponSet>();
    classes.add<WaypointGroup>();
    // These two kits keep their own lists, so their types need no include or line here.
    registerPanelTypes(classes);
    registerTouchTypes(classes);
}

} // namespace gw
