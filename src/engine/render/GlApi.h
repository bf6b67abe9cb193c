/*
 * One macro list drives the whole table: GW_GL_FUNCTIONS is expanded here to declare the function
 * pointers of GlApi and again in load() to fill them, so declaration and loading cannot drift
 * apart. A new object has only null pointers; load() must return true, with the context current,
 * before the members are used. Drawing code then calls them like ordinary functions, as
 * FontAtlas::upload does with gl.GenTextures. Separately, the object keeps a draw-call counter
 * that its callers raise and reset.
 */
#pragma once
// GlApi: the OpenGL entry points the renderer uses, loaded through SDL_GL_GetProcAddress
// once a context is current. Only functions that also exist in OpenGL ES 3.0 are listed,
// so the same drawing code serves phones. One table per context; pass it by reference.

#include <GL/glcorearb.h>

namespace gw {

// X is a macro taking (type, name) and is applied once to each row. The type is a pointer type
// from glcorearb.h; the name is the GL function without its "gl" prefix, which load() puts back,
// so the GenTextures row looks up "glGenTextures". Adding a row is enough to declare and load a
// function, but it also makes that function required, since a single null lookup makes load()
// fail. Every row but the last needs its trailing backslash, and a // comment inside the list
// would swallow the rows after it.
#define GW_GL_FUNCTIONS(X)                                                          \
    X(PFNGLGETSTRINGPROC, GetString)                                                \
    X(PFNGLGETERRORPROC, GetError)                                                  \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                                            \
    X(PFNGLVIEWPORTPROC, Viewport)                                                  \
    X(PFNGLSCISSORPROC, Scissor)                                                    \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                              \
    X(PFNGLCLEARPROC, Clear)                                                        \
    X(PFNGLENABLEPROC, Enable)                                                      \
    X(PFNGLDISABLEPROC, Disable)                                                    \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                                                \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                                \
    X(PFNGLCULLFACEPROC, CullFace)                                                  \
    X(PFNGLFRONTFACEPROC, FrontFace)                                                \
    X(PFNGLFINISHPROC, Finish)                                                      \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                            \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                              \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                                              \
    X(PFNGLCREATESHADERPROC, CreateShader)                                          \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                          \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                        \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                            \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                  \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                          \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                        \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                          \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                              \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                            \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                          \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                        \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                              \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                              \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                                \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                                \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                                \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                                                \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                                \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                  \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                    \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                    \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                              \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                              \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                              \
    X(PFNGLBUFFERDATAPROC, BufferData)                                              \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                                        \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                        \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                    \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                            \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                            \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                                              \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                                          \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced)                            \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)                        \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                            \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                            \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                        \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                              \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                        \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                      \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                    \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                    \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                          \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)                    \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                      \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                              \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                                  \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                                  \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                            \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                            \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                                    \
    X(PFNGLFENCESYNCPROC, FenceSync)                                                \
    X(PFNGLCLIENTWAITSYNCPROC, ClientWaitSync)                                      \
    X(PFNGLDELETESYNCPROC, DeleteSync)

// The class can be copied, and a copy keeps its own drawCalls_, so draws counted through it would
// be missing from the original's total. It owns no GL objects: destroying it deletes no textures,
// buffers or programs. Their owners do that through the table while the context is still current,
// as FontAtlas::releaseTexture does.
class GlApi {
public:
// Turns one row into a public data member: (PFNGLCLEARPROC, Clear) becomes a pointer named Clear
// of that type, starting at null. Using a member before load() has set it is a call through a null
// pointer.
#define GW_GL_MEMBER(type, name) type name = nullptr;
    // Members are declared in list order, which is also the order in which load() looks them up.
    // The helper macro is undefined straight afterwards, so of the two only GW_GL_FUNCTIONS
    // remains visible to files that include this header.
    GW_GL_FUNCTIONS(GW_GL_MEMBER)
#undef GW_GL_MEMBER

    // Loads every entry point from the current context. Returns false and names the first
    // missing function in `missing` when the driver lacks one.
    bool load(const char** missing);

    // Draw calls issued since the last resetDrawCalls(); every draw goes through countDraw().
    void countDraw() const { ++drawCalls_; }
    // The count relies on the callers: the pointers do not count themselves, so a DrawArrays or
    // DrawElements call without a matching countDraw() does not show up here.
    int drawCalls() const { return drawCalls_; }
    // Not const, unlike countDraw(): code that holds a const GlApi& can add to the count but
    // cannot restart it.
    void resetDrawCalls() { drawCalls_ = 0; }

private:
    // mutable lets countDraw() work through the const GlApi& that drawing code is given. It is a
    // plain int without synchronisation, so counting has to stay on one thread at a time.
    mutable int drawCalls_ = 0;
};

} // namespace gw
