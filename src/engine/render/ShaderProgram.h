#pragma once
// ShaderProgram: one linked GLSL program. Sources are written in the GLES 3.0 subset of
// `#version 330 core`; attribute locations are fixed with layout qualifiers in the source.

#include <string>
#include <string_view>
#include <unordered_map>

namespace gw {

class GlApi;

class ShaderProgram {
public:
    explicit ShaderProgram(const GlApi& gl) : gl_(&gl) {}
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; on failure logs the driver's message under `name` and returns false.
    bool build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    void use() const;
    // Location of a uniform (cached); -1 when the program has none of that name.
    int uniform(const char* name);
    bool valid() const { return program_ != 0; }

private:
    unsigned compile(std::string_view name, unsigned kind, const char* source);

    const GlApi* gl_;
    unsigned program_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

} // namespace gw
