/*
 * Registers the texture name as a field, leaving out the runtime picture handle.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(RawImage)

void RawImage::describe(TypeBuilder<RawImage>& t) { t.field("texture", &RawImage::texture); }

} // namespace gw
