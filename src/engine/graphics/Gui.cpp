/*
 * Draw calls append commands to the current engine's GuiService, and the size queries read the
 * same service; with no engine current, draws are dropped and 1280 x 720 is reported.
 */
#include "engine/graphics/Gui.h"

#include "engine/core/Engine.h"

namespace gw {

void Gui::DrawTexture(const GuiRect& rect, const std::string& picture, const glm::vec4& tint) {
    if (Engine* engine = Engine::currentOrNull()) engine->service<GuiService>().add({rect, picture, tint});
}

float Gui::screenWidth() {
    Engine* engine = Engine::currentOrNull();
    return engine != nullptr ? engine->service<GuiService>().width() : 1280.0f;
}

float Gui::screenHeight() {
    Engine* engine = Engine::currentOrNull();
    return engine != nullptr ? engine->service<GuiService>().height() : 720.0f;
}

} // namespace gw
