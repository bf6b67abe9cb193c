/*
 * Adds the graphics component types to the ClassDB it is given; a new component of this layer
 * needs its own line here to be registered with them.
 */
#include "engine/graphics/GraphicsTypes.h"

#include "engine/core/ClassDB.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleBurst.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/TextMesh.h"

namespace gw {

void registerGraphicsTypes(ClassDB& classes) {
    classes.add<Camera>();
    classes.add<Light>();
    classes.add<MeshRenderer>();
    classes.add<ParticleBurst>();
    classes.add<RenderSettings>();
    classes.add<TextMesh>();
}

} // namespace gw
