/*
 * Plays the intro as a chain of calls made by name: Start sets a timer for moveCAmera, SlideTo
 * tweens a number through SlidePercentage, and CompleteAniamtion sets the timer for delay. The
 * tween changes only `percentage`; OnGUI reads it and places the camera and look target on their
 * paths. ended_ ties the two ends together, since delay may be called from outside at any point in
 * the chain, even before Start.
 */
#include "mission/intro/FlythroughCameraController.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/tween/Tween.h"
#include "kits/touch/TouchControls.h"
#include "mission/LevelZombieInfo.h"

namespace gw {

GW_REGISTER_COMPONENT(FlythroughCameraController)

void FlythroughCameraController::describe(TypeBuilder<FlythroughCameraController>& t)
{
    t.field("movePath", &FlythroughCameraController::movePath)
        .field("lookPath", &FlythroughCameraController::lookPath)
        .field("lookTarget", &FlythroughCameraController::lookTarget)
        .field("percentage", &FlythroughCameraController::percentage)
        .field("staytimeflycamera", &FlythroughCameraController::staytimeflycamera)
        .field("cameraFarplan", &FlythroughCameraController::cameraFarplan)
        .field("WaveManger", &FlythroughCameraController::WaveManger)
        .field("FlayingCamera", &FlythroughCameraController::FlayingCamera)
        .field("skipButton", &FlythroughCameraController::skipButton);
    // Invoke and the tween refer to these methods by string, so a name changed here must change
    // there too, odd spellings included.
    t.method("moveCAmera", &FlythroughCameraController::moveCAmera)
        .method("SlideTo", &FlythroughCameraController::SlideTo)
        .method("SlidePercentage", &FlythroughCameraController::SlidePercentage)
        .method("CompleteAniamtion", &FlythroughCameraController::CompleteAniamtion)
        .method("delay", &FlythroughCameraController::delay);
}

// `nearClip` is used only when `setNear` is true; the intro passes 0 as a filler and leaves the
// near plane as it was. Without a "Main Camera" that has a Camera, nothing happens.
void FlythroughCameraController::setPlayerView(float farClip, float nearClip, bool setNear)
{
    GameObject* player = GameObject::Find("Main Camera").get();
    Camera* camera = player ? player->GetComponent<Camera>().get() : nullptr;
    if (!camera) return;
    camera->SetFarClipPlane(farClip);
    if (setNear) camera->SetNearClipPlane(nearClip);
}

void FlythroughCameraController::Start()
{
    if (ended_) return;  // ended before its first frame: nothing of the intro comes back
    if (GameObject* menu = GameObject::Find("Menu_main").get()) menu->SetActive(false);
    if (auto touch = TouchControls::Find()) touch->Hide();
    setPlayerView(kIntroFarClip, 0.f, false);
    // With the default wait, delay() comes 0.7 + 10 + 1.5 = 12.2 scaled seconds after this point,
    // unless it is called earlier.
    Invoke("moveCAmera", staytimeflycamera);
}

void FlythroughCameraController::moveCAmera()
{
    SlideTo(1.f);
}

void FlythroughCameraController::SlideTo(float to)
{
    // Stops a slide already running on this object, so that two tweens do not both write
    // `percentage`. The new one starts from the current value but still takes the full
    // kSlideSeconds, even from 0.5 to 1.
    Tween::Stop(*gameObject());
    ValueTweenArgs slide;
    slide.from = percentage;
    slide.to = to;
    slide.seconds = kSlideSeconds;
    // On a slide from 0 to 1 this curve gives 0.0625 after 2.5 s, 0.5 after 5 s and 0.9375 after
    // 7.5 s.
    slide.ease = Ease::InOutCubic;
    slide.time = TweenTime::Scaled;
    slide.onUpdate = "SlidePercentage";
    slide.onComplete = "CompleteAniamtion";
    Tween::ValueTo(*this, slide);
}

void FlythroughCameraController::CompleteAniamtion()
{
    Invoke("delay", kHoldSeconds);
}

void FlythroughCameraController::OnGUI()
{
    placeOnPaths();
}

// The order matters: the camera and the target are both moved before LookAt, so the aim uses this
// call's positions. An empty path leaves its object where it is, and without a look target the
// camera moves but is not turned here.
void FlythroughCameraController::placeOnPaths()
{
    const std::vector<glm::vec3> camera = Tween::PathPoints(movePath);
    const std::vector<glm::vec3> look = Tween::PathPoints(lookPath);
    if (!camera.empty()) Tween::PutOnPath(*gameObject(), camera, percentage);
    if (!lookTarget) return;
    if (!look.empty()) Tween::PutOnPath(*lookTarget, look, percentage);
    transform().LookAt(lookTarget->transform().position());
}

void FlythroughCameraController::delay()
{
    if (ended_) return;
    // Set before the work below, so a call that comes back here while objects are being switched
    // returns at once.
    ended_ = true;
    // An early end can leave a timer or the slide pending. ended_ would block a second delay(),
    // but moveCAmera does not test it and could still start a slide, so both are cancelled.
    CancelInvoke();
    Tween::Stop(*gameObject());
    if (GameObject* background = GameObject::Find("FlyingCameraBackground").get()) background->SetActive(true);
    setPlayerView(static_cast<float>(cameraFarplan), kNearClip, true);
    if (WaveManger) WaveManger->SetActive(true);
    if (FlayingCamera) Destroy(FlayingCamera.get());
    if (GameObject* manager = GameObject::Find("GP_Manager").get())
        if (auto builder = manager->GetComponent<LevelZombieInfo>()) builder->SetEnvironment();
    if (auto touch = TouchControls::Find()) touch->Show();
    if (skipButton) skipButton->SetActive(false);
}

} // namespace gw
