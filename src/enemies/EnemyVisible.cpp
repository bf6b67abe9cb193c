/*
 * Compares the camera distance with a fixed limit each frame and switches the health bar object to
 * match. The camera is looked up once, in Start.
 */
#include "enemies/EnemyVisible.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

#include <glm/geometric.hpp>

namespace gw {

GW_REGISTER_COMPONENT(EnemyVisible)

void EnemyVisible::describe(TypeBuilder<EnemyVisible>& t) {
    t.field("HealthBar", &EnemyVisible::HealthBar)
        .field("mainCamera", &EnemyVisible::mainCamera)
        .field("Target_", &EnemyVisible::Target_)
        .field("playerDistance", &EnemyVisible::playerDistance);
}

void EnemyVisible::Start() {
    mainCamera = GameObject::Find("Main Camera");
    Target_ = Ref<GameObject>(gameObject());
}

void EnemyVisible::Update() {
    if (!mainCamera) return;
    playerDistance = glm::distance(mainCamera->transform().position(), transform().position());
    if (!HealthBar) return;
    // The comparison is strict: 14.9 m shows the bar, exactly 15 m hides it.
    const bool show = playerDistance < kShowBelowDistance;
    if (HealthBar->activeSelf() != show) HealthBar->SetActive(show);
}

} // namespace gw
