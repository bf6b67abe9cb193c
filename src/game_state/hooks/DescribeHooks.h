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
// The implementing class declares each override itself (`&T::Health` must name T's own
// member), so a call by name never goes through a member pointer of another base.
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
} // namespace detail

template <class T>
    requires std::is_base_of_v<MissionHooks, T>
void describeMissionHooks(TypeBuilder<T>& t)
{
    t.method("Health", &T::Health)
        .method("StartArmor", &T::StartArmor)
        .method("GameOver", &T::GameOver)
        .method("Ammo", &T::Ammo)
        .method("Zoom_in1", &T::Zoom_in1)
        .method("Zoom_out", &T::Zoom_out)
        .method("CrossHairShow", &T::CrossHairShow)
        .method("CrossHairHide", &T::CrossHairHide)
        .method("usegarnade", &T::usegarnade)
        .method("KillEnemy", &T::KillEnemy)
        .method("SaveTotalHeadShoot", &T::SaveTotalHeadShoot)
        .method("healthTextanimate", &T::healthTextanimate)
        .method("magzinefullanimation", &T::magzinefullanimation);
}

template <class T>
    requires std::is_base_of_v<ZombieHooks, T>
void describeZombieHooks(TypeBuilder<T>& t)
{
    t.method("ApplyDemange", &T::ApplyDemange);
}

template <class T>
    requires std::is_base_of_v<BlastDamageHooks, T>
void describeBlastDamageHooks(TypeBuilder<T>& t)
{
    t.method("applyDamage", &T::applyDamage);
}

template <class T>
    requires std::is_base_of_v<HeadShotHooks, T>
void describeHeadShotHooks(TypeBuilder<T>& t)
{
    t.method("HeadShotf", &T::HeadShotf);
}

template <class T>
    requires std::is_base_of_v<HostageHooks, T>
void describeHostageHooks(TypeBuilder<T>& t)
{
    t.method("Die", &T::Die)
        .method("Rescue_hostage", &T::Rescue_hostage);
}

template <class T>
    requires std::is_base_of_v<ComputerHooks, T>
void describeComputerHooks(TypeBuilder<T>& t)
{
    t.method("FireAtComputer", &T::FireAtComputer);
}

template <class T>
    requires std::is_base_of_v<BomberHooks, T>
void describeBomberHooks(TypeBuilder<T>& t)
{
    t.method("Attack", &T::Attack);
}

template <class T>
    requires std::is_base_of_v<BarrelGeneratorHooks, T>
void describeBarrelGeneratorHooks(TypeBuilder<T>& t)
{
    t.method("GenerateBarrelaftersometime", &T::GenerateBarrelaftersometime);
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
    t.method("SpawnNPC", &T::SpawnNPC)
        .method("GoToPosition", &T::GoToPosition)
        .method("CommandNPC", &T::CommandNPC);
}

} // namespace gw
