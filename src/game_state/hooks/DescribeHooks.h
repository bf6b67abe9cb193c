#pragma once
// Publishing the hook entry points. A game component that implements a hook interface calls
// the matching function from its describe(), so the kit, scene events and scripts reach the
// operations by their fixed names with the right parameter kinds:
//
//   void GP_manager::describe(TypeBuilder<GP_manager>& t) {
//       describeMissionHooks(t);   // Health(float), KillEnemy(), SaveTotalHeadShoot(text), ...
//       t.field("is_apply_change", &GP_manager::is_apply_change) ...
//   }
//
// describeNpcController() also publishes every NpcControllerFields member under its own name,
// so a scene file sets "huntPlayer", "waypointGroup", "factionNum", ... on the controller.

#include "engine/core/TypeBuilder.h"
#include "game_state/hooks/BarrelGeneratorHooks.h"
#include "game_state/hooks/BlastDamageHooks.h"
#include "game_state/hooks/BomberHooks.h"
#include "game_state/hooks/ComputerHooks.h"
#include "game_state/hooks/HeadShotHooks.h"
#include "game_state/hooks/HostageHooks.h"
#include "game_state/hooks/MissionHooks.h"
#include "game_state/hooks/NpcController.h"
#include "game_state/hooks/NpcControllerFields.h"
#include "game_state/hooks/ZombieHooks.h"

#include <string>
#include <type_traits>

namespace gw {

namespace detail {
// A member of an interface or base struct, as a member of the implementing type T.
template <class T, class M, class B>
M T::*memberOf(M B::*member)
{
    return member;
}
template <class T, class R, class... A, class B>
R (T::*methodOf(R (B::*fn)(A...)))(A...)
{
    return static_cast<R (T::*)(A...)>(fn);
}
} // namespace detail

template <class T>
    requires std::is_base_of_v<MissionHooks, T>
void describeMissionHooks(TypeBuilder<T>& t)
{
    using H = MissionHooks;
    using detail::methodOf;
    t.method("Health", methodOf<T>(&H::Health))
        .method("StartArmor", methodOf<T>(&H::StartArmor))
        .method("GameOver", methodOf<T>(&H::GameOver))
        .method("Ammo", methodOf<T>(&H::Ammo))
        .method("Zoom_in1", methodOf<T>(&H::Zoom_in1))
        .method("Zoom_out", methodOf<T>(&H::Zoom_out))
        .method("CrossHairShow", methodOf<T>(&H::CrossHairShow))
        .method("CrossHairHide", methodOf<T>(&H::CrossHairHide))
        .method("usegarnade", methodOf<T>(&H::usegarnade))
        .method("KillEnemy", methodOf<T>(&H::KillEnemy))
        .method("SaveTotalHeadShoot", methodOf<T>(&H::SaveTotalHeadShoot))
        .method("healthTextanimate", methodOf<T>(&H::healthTextanimate))
        .method("magzinefullanimation", methodOf<T>(&H::magzinefullanimation));
}

template <class T>
    requires std::is_base_of_v<ZombieHooks, T>
void describeZombieHooks(TypeBuilder<T>& t)
{
    t.method("ApplyDemange", detail::methodOf<T>(&ZombieHooks::ApplyDemange));
}

template <class T>
    requires std::is_base_of_v<BlastDamageHooks, T>
void describeBlastDamageHooks(TypeBuilder<T>& t)
{
    t.method("applyDamage", detail::methodOf<T>(&BlastDamageHooks::applyDamage));
}

template <class T>
    requires std::is_base_of_v<HeadShotHooks, T>
void describeHeadShotHooks(TypeBuilder<T>& t)
{
    t.method("HeadShotf", detail::methodOf<T>(&HeadShotHooks::HeadShotf));
}

template <class T>
    requires std::is_base_of_v<HostageHooks, T>
void describeHostageHooks(TypeBuilder<T>& t)
{
    t.method("Die", detail::methodOf<T>(&HostageHooks::Die))
        .method("Rescue_hostage", detail::methodOf<T>(&HostageHooks::Rescue_hostage));
}

template <class T>
    requires std::is_base_of_v<ComputerHooks, T>
void describeComputerHooks(TypeBuilder<T>& t)
{
    t.method("FireAtComputer", detail::methodOf<T>(&ComputerHooks::FireAtComputer));
}

template <class T>
    requires std::is_base_of_v<BomberHooks, T>
void describeBomberHooks(TypeBuilder<T>& t)
{
    t.method("Attack", detail::methodOf<T>(&BomberHooks::Attack));
}

template <class T>
    requires std::is_base_of_v<BarrelGeneratorHooks, T>
void describeBarrelGeneratorHooks(TypeBuilder<T>& t)
{
    t.method("GenerateBarrelaftersometime", detail::methodOf<T>(&BarrelGeneratorHooks::GenerateBarrelaftersometime));
}

template <class T>
    requires(std::is_base_of_v<NpcController, T> && std::is_base_of_v<NpcControllerFields, T>)
void describeNpcController(TypeBuilder<T>& t)
{
    using F = NpcControllerFields;
    using detail::memberOf;
    t.field("spawned", memberOf<T>(&F::spawned))
        .field("huntPlayer", memberOf<T>(&F::huntPlayer))
        .field("waypointGroup", memberOf<T>(&F::waypointGroup))
        .field("firstWaypoint", memberOf<T>(&F::firstWaypoint))
        .field("walkOnPatrol", memberOf<T>(&F::walkOnPatrol))
        .field("standWatch", memberOf<T>(&F::standWatch))
        .field("factionNum", memberOf<T>(&F::factionNum))
        .field("eyeHeight", memberOf<T>(&F::eyeHeight))
        .field("sneakRangeMod", memberOf<T>(&F::sneakRangeMod))
        .field("ignoreFriendlyFire", memberOf<T>(&F::ignoreFriendlyFire))
        .field("objectWithAnims", memberOf<T>(&F::objectWithAnims))
        .field("target", memberOf<T>(&F::target))
        .field("TargetAIComponent", memberOf<T>(&F::TargetAIComponent))
        .field("targetEyeHeight", memberOf<T>(&F::targetEyeHeight))
        .field("lastVisibleTargetPosition", memberOf<T>(&F::lastVisibleTargetPosition))
        .field("attackedTime", memberOf<T>(&F::attackedTime))
        .field("power", memberOf<T>(&F::power))
        .field("damaged", memberOf<T>(&F::damaged))
        .field("playerAttacked", memberOf<T>(&F::playerAttacked));
    t.method("SpawnNPC", detail::methodOf<T>(&NpcController::SpawnNPC))
        .method("GoToPosition", detail::methodOf<T>(&NpcController::GoToPosition))
        .method("CommandNPC", detail::methodOf<T>(&NpcController::CommandNPC));
}

} // namespace gw
