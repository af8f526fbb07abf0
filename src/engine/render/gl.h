#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>

// Owners of GL objects. They need the display's context, so keep them in a `RenderPass`.

namespace drav::gl {

/// The name of a GL object; its owner can be neither copied nor moved.
class Handle {
public:
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    GLuint Id() const { return _id; }

protected:
    Handle() = default;
    ~Handle() = default;

    GLuint _id = 0;
};

class Shader : public Handle {
public:
    /// Both sources get the version line and a default precision. Throws `DisplayError` with the compiler's message.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);
    ~Shader() { glDeleteProgram(_id); }

    void Use() const { glUseProgram(_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }
};

class Buffer : public Handle {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : _target(target) { glGenBuffers(1, &_id); }
    ~Buffer() { glDeleteBuffers(1, &_id); }

    void Bind() const { glBindBuffer(_target, _id); }

    /// Binds the buffer and replaces its contents with those of a contiguous range.
    template <class Range>
    void Upload(const Range& items, GLenum usage = GL_STREAM_DRAW) const {
        const std::span view(items);
        Bind();
        glBufferData(_target, view.size_bytes(), view.data(), usage);
    }

private:
    GLenum _target;
};

class VertexArray : public Handle {
public:
    VertexArray() { glGenVertexArrays(1, &_id); }
    ~VertexArray() { glDeleteVertexArrays(1, &_id); }

    void Bind() const { glBindVertexArray(_id); }

    /// Feeds one shader input from `buffer`. `GL_UNSIGNED_BYTE` components arrive as 0..1.
    void SetAttribute(GLuint location, const Buffer& buffer, int components, GLenum type, std::size_t stride,
                      std::size_t offset, bool perInstance = false) const;
};

/// An RGBA texture, filtered linearly and clamped at its edges.
class Texture : public Handle {
public:
    Texture(int width, int height);
    ~Texture() { glDeleteTextures(1, &_id); }

    void Bind() const { glBindTexture(GL_TEXTURE_2D, _id); }

    /// Leaves the contents undefined.
    void Resize(int width, int height);
    void Write(int x, int y, int width, int height, const void* rgba) const;
};

}  // namespace drav::gl
