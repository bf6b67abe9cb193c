#pragma once
// SceneLoader: builds objects from scene and template JSON.
//
// File format (assets/scenes/NAME.json, assets/templates/NAME.json):
//   scene:    { "objects": [ OBJECT, ... ] }
//   template: OBJECT
//   OBJECT:   { "name": "GP_Manager", "tag": "manager", "layer": 0, "active": true,
//               "transform": { "position": [x,y,z], "rotation": [x,y,z] (Euler degrees) or
//                              [x,y,z,w], "scale": [x,y,z] },
//               "components": [ { "type": "GP_manager", "enabled": true, FIELD: VALUE, ... } ],
//               "children": [ OBJECT, ... ] }
//   a template placed with overrides:
//             { "template": "#gun_tile", "name": "Gun3", "active": true, "transform": {...},
//               "overrides": { "Label/Text.text": "AK47", "Button.interactable": false } }
//             (an override key is [child path "/"] Type "." field; "children" are appended)
// References are texts: "@/A/B" from the roots of the file (a template's root is its file's
// root, so the overrides of a copy placed inside it can name its objects; then the roots of
// the loaded scenes),
// "@./C" or "@." from the object itself, "@../D" from its parent, "@~/E" from the root of
// the template copy the object belongs to; templates are "#name".
//
// Building is all or nothing: every object and component is made, then every field is read
// (so references can point anywhere in the file); on any fault nothing is kept and the
// errors name the file, the JSON path of the fault and what was expected. Nothing is woken
// here: the caller attaches the roots and wakes them.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gw {

class Engine;
class GameObject;
class TemplateLibrary;

struct LoadError {
    std::string file;
    std::string jsonPath;  // e.g. /objects/0/components/1/TotalEnemy
    std::string message;
    std::string toString() const;
};

struct BuildResult {
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<LoadError> errors;
    // Template copies made while building, with their template names (for listeners).
    std::vector<std::pair<std::string, GameObject*>> templateCopies;
    bool ok() const { return errors.empty(); }
    std::string errorText() const;  // every error, one per line
};

class SceneLoader {
public:
    SceneLoader(Engine& engine, TemplateLibrary& templates) : engine_(engine), templates_(templates) {}

    // Reads and parses a JSON file; false with `error` filled.
    static bool readJsonFile(const std::filesystem::path& path, nlohmann::json& out, LoadError& error);

    BuildResult buildScene(const nlohmann::json& doc, const std::string& fileName);
    BuildResult buildTemplate(const std::string& templateName);
    // Builds a copy of live objects (Instantiate of a scene object).
    BuildResult buildCopy(const GameObject& original);

private:
    Engine& engine_;
    TemplateLibrary& templates_;
};

} // namespace gw
