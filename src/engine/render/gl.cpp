/*
 * Builds shader programs, describes vertex inputs and fills textures in the current GL context.
 * Whatever a function binds stays bound afterwards, so callers must bind their own objects before
 * they draw. A shader that fails to compile or link surfaces as an exception carrying the driver's
 * log.
 */
#include "engine/render/gl.h"

#include <fmt/core.h>

#include <string>

#include "engine/render/display.h"

namespace drav::gl {

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) {
    _id = glCreateProgram();
    char message[1024] = "";
    // A throwing constructor never reaches the destructor, so the program is deleted here; shaders
    // already attached go with it.
    const auto fail = [&] {
        glDeleteProgram(_id);
        throw DisplayError(fmt::format("The graphics driver refused a shader: {}", message));
    };

    for (const auto& [stage, body] :
         {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        // GLSL ES wants the version directive first, so the bodies must not bring their own.
        const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}", body);
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(_id, shader);
        glDeleteShader(shader);  // It lives on for as long as the program does.

        GLint compiled = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        if (!compiled) fail();
    }

    glLinkProgram(_id);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(_id, sizeof message, nullptr, message);
    if (!linked) fail();
}

void VertexArray::SetAttribute(GLuint location, const Buffer& buffer, int components, GLenum type, std::size_t stride,
                               std::size_t offset, bool perInstance) const {
    Bind();
    buffer.Bind();
    glEnableVertexAttribArray(location);
    // The attribute remembers the buffer bound to `GL_ARRAY_BUFFER` at this moment. Bytes are
    // normalised, so 51 arrives as 0.2; the offset counts bytes into that buffer.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, stride,
                          reinterpret_cast<const void*>(offset));
    // True becomes a divisor of 1, one step per instance; false becomes 0, one step per vertex.
    glVertexAttribDivisor(location, perInstance);
}

Texture::Texture(int width, int height) {
    glGenTextures(1, &_id);
    // This also binds the new texture, which the parameter calls below act on. GL's default
    // minifying filter expects mipmaps, and there are none, hence the linear one.
    Resize(width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Resize(int width, int height) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void Texture::Write(int x, int y, int width, int height, const void* rgba) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

}  // namespace drav::gl
