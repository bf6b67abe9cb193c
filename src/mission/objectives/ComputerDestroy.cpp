/*
 * Turns the first shot into one counted extra task and a flickering screen that ends dark.
 * FireAtComputer does the counting and mission check at once, then hands the screen to a
 * scaled-time tween that calls UpdateMonitor and finally offlcd through names registered in
 * describe.
 */
#include "mission/objectives/ComputerDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game_state/PlayerPref.h"
#include "kits/minimap/MinimapItem.h"
#include "mission/GP_animation.h"
#include "mission/GP_manager.h"

#include <string>

namespace gw {

GW_REGISTER_COMPONENT(ComputerDestroy)

void ComputerDestroy::describe(TypeBuilder<ComputerDestroy>& t)
{
    t.field("lcd", &ComputerDestroy::lcd).field("MMIcon", &ComputerDestroy::MMIcon).field("Firecomplete", &ComputerDestroy::Firecomplete);
    t.method("FireAtComputer", &ComputerDestroy::FireAtComputer)
        .method("UpdateMonitor", &ComputerDestroy::UpdateMonitor)
        .method("offlcd", &ComputerDestroy::offlcd);
}

void ComputerDestroy::FireAtComputer()
{
    if (Firecomplete) return;
    // Set before anything else runs, so a second shot can neither count again nor start a second
    // flicker.
    Firecomplete = true;
    // Counted before the banner and the mission check, since the banner text is built from the new
    // total.
    PlayerPref::ExtraTask_achivement += 1;
    if (GameObject* gp = GameObject::Find("GP_Manager").get()) {
        if (GP_animation* banner = gp->GetComponent<GP_animation>().get())
            banner->ExtraTaskCompleteShow("Target Destroy  " + std::to_string(PlayerPref::ExtraTask_achivement) + "/" +
                                          std::to_string(PlayerPref::TotalExtraTask));
        if (GP_manager* m = gp->GetComponent<GP_manager>().get()) m->CheckMissionCompleteCondition();
    }
    ValueTweenArgs flicker;
    flicker.from = 2.f;
    flicker.to = 1.f;
    flicker.seconds = kFlickerSeconds;
    flicker.time = TweenTime::Scaled;
    flicker.onUpdate = "UpdateMonitor";
    flicker.onComplete = "offlcd";
    Tween::ValueTo(*this, flicker);
    if (PlayerPref::is_apply_chang) removeIcon();
}

void ComputerDestroy::UpdateMonitor(float)
{
    // The tween's value is ignored: each update simply flips the renderer, so the flicker rate
    // follows the update rate.
    if (GameObject* screen = lcd.get())
        if (MeshRenderer* r = screen->GetComponent<MeshRenderer>().get()) r->setEnabled(!r->enabled());
}

void ComputerDestroy::offlcd()
{
    // The number of flips is not fixed, so the renderer may end either way; this forces it off.
    if (GameObject* screen = lcd.get())
        if (MeshRenderer* r = screen->GetComponent<MeshRenderer>().get()) r->setEnabled(false);
}

void ComputerDestroy::removeIcon()
{
    MinimapItem* icon = MMIcon.get();
    if (!icon) return;
    icon->HideItem();
    icon->RemoveItem();
    if (icon->gameObject() == gameObject()) Destroy(icon, kIconRemoveSeconds);
    else Destroy(icon->gameObject(), kIconRemoveSeconds);
}

} // namespace gw
