#pragma once
// EnemyVisible: shows an enemy's health bar only near the camera. Every frame it measures
// the distance from the camera of "Main Camera" (found when it starts) to its own object:
// below 15 m HealthBar is active, at 15 m and beyond it is not. The bar is switched only
// when its state has to change. Without a camera or a bar it does nothing.

#include "engine/core/Component.h"

namespace gw {

class EnemyVisible : public Component {
    GW_COMPONENT(EnemyVisible, Component)
public:
    static void describe(TypeBuilder<EnemyVisible>& t);

    static constexpr float kShowBelowDistance = 15.0f;  // metres

    Ref<GameObject> HealthBar;
    Ref<GameObject> mainCamera;  // the object of the main camera
    Ref<GameObject> Target_;     // its own object
    float playerDistance = 0.f;  // metres, this frame

protected:
    void Start() override;
    void Update() override;
};

} // namespace gw
