#pragma once
// Gui: the immediate-mode GUI pass. Components draw from OnGUI (every frame, also headless)
// with the calls below; the window draws the list over the UI, in call order, and the list
// starts empty again each frame. Screen size is in pixels (1280 x 720 headless).
//
//   void LoadingScreen::OnGUI() {
//       if (showTex) Gui::DrawTexture({0, 0, Gui::screenWidth(), Gui::screenHeight()}, image, fadeCol);
//   }

#include "engine/core/EngineService.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace gw {

class Engine;

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0; // pixels, origin top-left, y down
};

struct GuiCommand {
    GuiRect rect;
    std::string picture; // assets/pictures name without extension; "" fills with the tint
    glm::vec4 tint{1.0f};
};

class GuiService : public EngineService {
public:
    explicit GuiService(Engine&) {}

    void beginFrame() override { commands_.clear(); }
    void add(GuiCommand command) { commands_.push_back(std::move(command)); }
    const std::vector<GuiCommand>& commands() const { return commands_; }

    void setScreenSize(float width, float height) {
        width_ = width;
        height_ = height;
    }
    float width() const { return width_; }
    float height() const { return height_; }

private:
    std::vector<GuiCommand> commands_;
    float width_ = 1280.0f, height_ = 720.0f;
};

class Gui {
public:
    // `picture` "" fills the rectangle with `tint` alone.
    static void DrawTexture(const GuiRect& rect, const std::string& picture, const glm::vec4& tint = glm::vec4(1.0f));
    static void DrawRect(const GuiRect& rect, const glm::vec4& color) { DrawTexture(rect, "", color); }
    static float screenWidth();
    static float screenHeight();
};

} // namespace gw
