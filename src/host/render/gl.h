#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "host/render/bitmap.h"
#include "platform/device.h"
#include "platform/math.h"

/// OpenGL objects that free themselves. Each needs its context to be current for as long as it lives.
namespace quill::gl {

/// Owns the name of one object.
class Name {
 public:
  using Free = void (*)(GLuint);

  Name(GLuint name, Free free) : name_(name), free_(free) {}
  Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)), free_(other.free_) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(name_, other.name_);
    std::swap(free_, other.free_);
    return *this;
  }
  ~Name() {
    if (name_ != 0) free_(name_);
  }

  operator GLuint() const { return name_; }

 private:
  GLuint name_;
  Free free_;
};

class Texture {
 public:
  /// Filtered and clamped at its edges. What it holds is undefined until it is written.
  Texture(int width, int height);
  explicit Texture(const Bitmap& bitmap);

  void write(Bitmap bitmap, int x, int y);
  void repeat();

  GLuint name() const { return name_; }

 private:
  Name name_;
  GLenum format_;
};

/// Takes the place of a texture's own filter and reads the nearest texel only.
Name nearestSampler();

/// Two files of assets/shaders/, linked. One that is missing or does not compile is a `FatalError`.
class Program {
 public:
  /// Each of `defines` is defined in both shaders, which makes a variant of them.
  Program(const std::string& vertexShader, const std::string& fragmentShader,
          std::initializer_list<std::string_view> defines = {});

  void use() const { glUseProgram(name_); }

  /// Sets a uniform of the program in use. One that the shaders lack is passed over.
  void set(std::string_view uniform, float value) const { glUniform1f(find(uniform), value); }
  void set(std::string_view uniform, Vec2 value) const { glUniform2fv(find(uniform), 1, &value.x); }
  void set(std::string_view uniform, Vec3 value) const { glUniform3fv(find(uniform), 1, &value.x); }
  void set(std::string_view uniform, Colour value) const { glUniform4fv(find(uniform), 1, &value.x); }

 private:
  GLint find(std::string_view uniform) const;

  Name name_;
  std::map<std::string, GLint, std::less<>> uniforms_;
};

/// Draws triangles that are made anew each time, from vertices that consist of floats.
class TriangleStream {
 public:
  /// The number of floats in each attribute, by location.
  explicit TriangleStream(std::initializer_list<int> attributes);

  template <class Vertex>
  void draw(const std::vector<Vertex>& vertices, std::span<const GLuint> indices) {
    draw(std::as_bytes(std::span(vertices)), indices);
  }

 private:
  void draw(std::span<const std::byte> vertices, std::span<const GLuint> indices);

  Name layout_;
  Name vertices_;
  Name indices_;
};

/// A picture to draw into, off the screen.
class Framebuffer {
 public:
  explicit Framebuffer(ScreenSize size);

  void bind(GLenum target = GL_FRAMEBUFFER) const { glBindFramebuffer(target, name_); }
  ScreenSize size() const { return size_; }
  GLuint texture() const { return colour_.name(); }

 private:
  ScreenSize size_;
  Texture colour_;
  Name name_;
};

}  // namespace quill::gl
