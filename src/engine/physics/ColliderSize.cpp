/*
 * Checks collider sizes and words the error for bad ones.
 */
#include "engine/physics/ColliderSize.h"

#include <cmath>

namespace gw::detail {

// Zero passes; infinity and NaN do not.
bool possibleSize(float v) { return std::isfinite(v) && v >= 0.0f; }

std::string impossibleSize(FieldContext& ctx, const std::string& what)
{
    std::string ignored;
    // An unresolved owner shows as "?" in the message.
    GameObject* owner = ctx.resolveObject("@.", ignored);
    return "collider '" + (owner ? owner->name() : std::string("?")) + "' has an impossible size " + what +
           " (negative or not a number)";
}

} // namespace gw::detail
