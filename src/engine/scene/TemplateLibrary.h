#pragma once
// TemplateLibrary: template assets by name, parsed once and kept (assets/templates/NAME.json).

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace gw {

struct LoadError;

class TemplateLibrary {
public:
    explicit TemplateLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // The parsed template, or nullptr with `error` filled (missing file, bad JSON).
    const nlohmann::json* find(const std::string& name, LoadError& error);
    bool exists(const std::string& name) const;
    // Registers a template from memory (tests, generated content).
    void add(const std::string& name, nlohmann::json doc) { cache_[name] = std::move(doc); }
    std::filesystem::path pathOf(const std::string& name) const { return folder_ / (name + ".json"); }

private:
    std::filesystem::path folder_;
    std::map<std::string, nlohmann::json, std::less<>> cache_;
};

} // namespace gw
