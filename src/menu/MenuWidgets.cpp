/*
 * Lets menu code change widgets without testing references first: the helpers check the object or
 * component they are given and do nothing if it is absent. Because child returns null for a
 * missing step and show and setText accept null, lookups can be nested and the result passed
 * straight on.
 */
#include "menu/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace gw::menu_widgets {

void show(GameObject* object, bool on)
{
    // SetActive is called only when the state really changes, so repeating a show or hide has no
    // effect.
    if (object && object->activeSelf() != on) object->SetActive(on);
}

void show(const Ref<GameObject>& object, bool on) { show(object.get(), on); }

bool isShown(const Ref<GameObject>& object)
{
    const GameObject* g = object.get();
    // Reads the object's own flag, and a missing object counts as hidden; confirm handlers that
    // test this then do nothing.
    return g && g->activeSelf();
}

void setText(const Ref<Text>& text, std::string value)
{
    if (Text* t = text.get()) t->setText(std::move(value));
}

void setText(GameObject* object, std::string value)
{
    if (!object) return;
    setText(object->GetComponent<Text>(), std::move(value));
}

void setBar(const Ref<Slider>& bar, int value)
{
    if (Slider* s = bar.get()) s->setValue(static_cast<float>(value));
}

GameObject* child(GameObject* object, std::string_view name)
{
    if (!object) return nullptr;
    Transform* t = object->transform().Find(name);
    return t ? t->gameObject() : nullptr;
}

GameObject* child(const Ref<GameObject>& object, std::string_view name) { return child(object.get(), name); }

void setSprite(const Ref<GameObject>& object, const std::string& sprite)
{
    if (GameObject* g = object.get())
        if (Image* image = g->GetComponent<Image>().get()) image->sprite = sprite;
}

} // namespace gw::menu_widgets
