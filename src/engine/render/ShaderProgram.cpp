/*
 * Compiles a vertex and a fragment shader, links them into a GL program and remembers its uniform
 * locations. build() must succeed before use() and uniform() mean anything, and use() must come
 * before uniform values are set, because GL applies those to the current program.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"

#include <vector>

namespace gw {

ShaderProgram::~ShaderProgram() {
    if (program_ != 0 && gl_->DeleteProgram != nullptr) gl_->DeleteProgram(program_);
}

unsigned ShaderProgram::compile(std::string_view name, unsigned kind, const char* source) {
    unsigned shader = gl_->CreateShader(kind);
    gl_->ShaderSource(shader, 1, &source, nullptr);
    gl_->CompileShader(shader);
    int ok = 0;
    gl_->GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        // Zero-filled, so the text is terminated even if the driver writes nothing; a longer log
        // is cut to fit.
        std::vector<char> text(4096);
        gl_->GetShaderInfoLog(shader, static_cast<int>(text.size()), nullptr, text.data());
        Log::error("render: shader {} ({}) does not compile: {}", name,
                   kind == GL_VERTEX_SHADER ? "vertex" : "fragment", text.data());
        gl_->DeleteShader(shader);
        return 0;
    }
    return shader;
}

bool ShaderProgram::build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    unsigned vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    unsigned fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one run logs the errors of both.
    if (vs == 0 || fs == 0) {
        if (vs != 0) gl_->DeleteShader(vs);
        if (fs != 0) gl_->DeleteShader(fs);
        return false;
    }
    unsigned program = gl_->CreateProgram();
    gl_->AttachShader(program, vs);
    gl_->AttachShader(program, fs);
    gl_->LinkProgram(program);
    // An attached shader is only marked for deletion; GL frees it together with the program.
    gl_->DeleteShader(vs);
    gl_->DeleteShader(fs);
    int ok = 0;
    gl_->GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        std::vector<char> text(4096);
        gl_->GetProgramInfoLog(program, static_cast<int>(text.size()), nullptr, text.data());
        Log::error("render: shader {} does not link: {}", name, text.data());
        gl_->DeleteProgram(program);
        return false;
    }
    program_ = program;
    // Locations belong to one linked program and may differ in the next.
    uniforms_.clear();
    return true;
}

void ShaderProgram::use() const { gl_->UseProgram(program_); }

int ShaderProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    int location = gl_->GetUniformLocation(program_, name);
    // A result of -1 is cached too, so an absent name is looked up once.
    uniforms_.emplace(name, location);
    return location;
}

} // namespace gw
