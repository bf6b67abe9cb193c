/*
 * Registers the label's fields and lets its alignment be read and written by name.
 */
#include "engine/ui/Text.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/NamedEnumField.h"

namespace gw {

namespace {
// The order must follow TextAnchor, because the index becomes the enum value: "MiddleCenter" is at
// 4 in both.
constexpr std::array<const char*, 9> kAnchorNames = {"UpperLeft", "UpperCenter", "UpperRight",
                                                     "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                     "LowerLeft", "LowerCenter", "LowerRight"};
} // namespace

// Stands before describe(), as a specialisation must be declared ahead of its first use.
GW_NAMED_ENUM_FIELD(TextAnchor, kAnchorNames)

GW_REGISTER_COMPONENT(Text)

void Text::describe(TypeBuilder<Text>& t) {
    t.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("font", &Text::font)
        .field("alignment", &Text::alignment)
        .method("SetText", &Text::setText);
}

} // namespace gw
