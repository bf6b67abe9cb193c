#pragma once
// Small null-safe steps on the menu's widgets, shared by the menu manager's concerns: a
// missing reference in the scene skips the step.

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace gw {

class GameObject;
class Slider;
class Text;

namespace menu_widgets {

void show(const Ref<GameObject>& object, bool on);
void show(GameObject* object, bool on);
bool isShown(const Ref<GameObject>& object);
void setText(const Ref<Text>& text, std::string value);
void setText(GameObject* object, std::string value);  // the Text on `object`
void setBar(const Ref<Slider>& bar, int value);
// The direct child `name` of `object` (inactive too), or null.
GameObject* child(GameObject* object, std::string_view name);
GameObject* child(const Ref<GameObject>& object, std::string_view name);
// The image on `object` shows `sprite`.
void setSprite(const Ref<GameObject>& object, const std::string& sprite);

} // namespace menu_widgets
} // namespace gw
