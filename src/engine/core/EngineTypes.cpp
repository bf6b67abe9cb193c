/*
 * Fills a ClassDB with the engine's built-in component types, some added directly and others
 * through the graphics, UI, physics and navigation register functions; the Engine constructor runs
 * it before creating its SceneManager.
 */
#include "engine/core/EngineTypes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassDB.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/input/KeyButton.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UITypes.h"

namespace gw {

void registerEngineTypes(ClassDB& classes) {
    classes.add<Animator>();
    classes.add<AudioSource>();
    classes.add<AudioListener>();
    registerGraphicsTypes(classes);
    registerUITypes(classes);
    classes.add<KeyButton>();
    Physics::registerTypes(classes);
    Navigation::registerTypes(classes);
}

} // namespace gw
