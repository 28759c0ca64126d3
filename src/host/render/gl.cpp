/*
 * Wraps OpenGL objects in owners that delete them, and puts the calls that fill or check them in
 * one place. Textures are allocated first and written later, in a byte order chosen from the
 * driver's extensions. Programs are built from shader files, with defines inserted, and their
 * uniforms are looked up once after linking. A stream keeps one vertex layout and replaces its
 * buffers at each draw. A missing shader file, a failed build or an incomplete framebuffer ends in
 * a `FatalError`.
 */
#include "host/render/gl.h"

#include <GLES2/gl2ext.h>

#include <array>
#include <fstream>
#include <numeric>
#include <sstream>

#include "host/asset_folder.h"
#include "platform/log.h"

namespace quill::gl {
namespace {

// The GL functions are template arguments, so the lambda captures nothing and converts to the
// plain function pointer that `Name` stores.
template <auto generate, auto destroy>
Name make() {
  GLuint name = 0;
  generate(1, &name);
  return {name, [](GLuint old) { destroy(1, &old); }};
}

// Serves shaders and programs alike, whose status and log functions have the same form. The log
// starts out zeroed and GL ends what it writes with a null, so a longer message is cut rather than
// run on.
template <auto getStatus, auto getLog>
void require(GLuint object, GLenum step, const std::string& what) {
  GLint done = GL_FALSE;
  getStatus(object, step, &done);
  if (done == GL_TRUE) return;
  std::array<char, 1024> log{};
  getLog(object, log.size(), nullptr, log.data());
  throw FatalError("The shader " + what + " cannot be used: " + log.data());
}

Name compile(GLenum stage, const std::string& fileName, const std::string& defines) {
  const auto path = assetFolder() / "shaders" / fileName;
  std::ifstream file(path);
  if (!file) throw FatalError("A file of the game is missing: " + path.string());
  std::ostringstream contents;
  contents << file.rdbuf();
  std::string source = contents.str();
  // Nothing may come before the version line.
  source.insert(source.find('\n') + 1, defines);
  // Taken only after the insertion, which may move the string's storage. GL copies the text in
  // `glShaderSource`, so `source` need not outlive this function.
  const char* text = source.c_str();

  // Owned before it is compiled, so that the shader is deleted if `require` throws.
  Name shader(glCreateShader(stage), glDeleteShader);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  require<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS, fileName);
  return shader;
}

/// Blue first is the order of a display's own pixels, and the only one that the software renderer copies
/// quickly.
GLenum bestFormat() {
  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions.find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos ? GL_BGRA_EXT : GL_RGBA;
}

}  // namespace

// Leaves the new texture bound to the active unit. There is only the one level, and GL's default
// minifying filter expects mipmaps, so without the linear filter set here the texture would count
// as incomplete.
Texture::Texture(int width, int height)
    : name_(make<glGenTextures, glDeleteTextures>()), format_(bestFormat()) {
  glBindTexture(GL_TEXTURE_2D, name_);
  // OpenGL ES wants the internal format and the pixel format to agree here, so both come from
  // `format_`.
  glTexImage2D(GL_TEXTURE_2D, 0, GLint(format_), width, height, 0, format_, GL_UNSIGNED_BYTE, nullptr);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  }
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) { write(bitmap, 0, 0); }

// The bitmap is taken by value because its red and blue may be swapped in place before the upload.
// The caller's pixels stay as they were. The area written has to lie within the size given at
// construction.
void Texture::write(Bitmap bitmap, int x, int y) {
  if (format_ != GL_RGBA) {
    for (Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);
  }
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, format_, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

void Texture::repeat() {
  glBindTexture(GL_TEXTURE_2D, name_);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
  }
}

// A sampler bound to a texture unit overrides the wrapping of the texture as well as its filter,
// so a texture set to `repeat` is clamped when read through this one.
Name nearestSampler() {
  Name sampler = make<glGenSamplers, glDeleteSamplers>();
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glSamplerParameteri(sampler, filter, GL_NEAREST);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glSamplerParameteri(sampler, axis, GL_CLAMP_TO_EDGE);
  }
  return sampler;
}

Program::Program(const std::string& vertexShader, const std::string& fragmentShader,
                 std::initializer_list<std::string_view> defines)
    : name_(glCreateProgram(), glDeleteProgram) {
  std::string lines;
  for (const std::string_view define : defines) lines.append("#define ").append(define).append("\n");
  // A compiler's message names the line of the file.
  if (!lines.empty()) lines += "#line 2\n";
  // The shader's `Name` goes at the end of this statement, but GL only marks an attached shader
  // for deletion. It lives on until the program is deleted.
  glAttachShader(name_, compile(GL_VERTEX_SHADER, vertexShader + ".vert", lines));
  glAttachShader(name_, compile(GL_FRAGMENT_SHADER, fragmentShader + ".frag", lines));
  glLinkProgram(name_);
  require<glGetProgramiv, glGetProgramInfoLog>(name_, GL_LINK_STATUS, fragmentShader);

  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  // Only uniforms that the linked program really uses are active. GL reports an array under the
  // name of its first element, with `[0]` at its end, and that is its key here.
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 128> uniform{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, i, uniform.size(), nullptr, &size, &type, uniform.data());
    uniforms_[uniform.data()] = glGetUniformLocation(name_, uniform.data());
  }
}

// GL ignores a `glUniform` call for location -1, which is how `set` passes over a uniform that is
// not there.
GLint Program::find(std::string_view uniform) const {
  const auto found = uniforms_.find(uniform);
  return found != uniforms_.end() ? found->second : -1;
}

// Attributes lie one after another in each vertex. For {2, 2, 4} the stride is 32 bytes and the
// offsets are 0, 8 and 16.
TriangleStream::TriangleStream(std::initializer_list<int> attributes)
    : layout_(make<glGenVertexArrays, glDeleteVertexArrays>()),
      vertices_(make<glGenBuffers, glDeleteBuffers>()),
      indices_(make<glGenBuffers, glDeleteBuffers>()) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The vertex array remembers this binding, so `draw` need not repeat it. It has to be bound
  // after the layout. The `GL_ARRAY_BUFFER` binding is not remembered; each attribute takes the
  // buffer that is bound when its pointer is set.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  const GLsizei stride = std::accumulate(attributes.begin(), attributes.end(), 0) * sizeof(float);
  GLuint location = 0;
  std::size_t offset = 0;
  for (const int floats : attributes) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    offset += floats * sizeof(float);
  }
}

void TriangleStream::draw(std::span<const std::byte> vertices, std::span<const GLuint> indices) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // Both buffers get new storage at each draw, so the driver need not wait for an earlier draw
  // that still reads the old contents.
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
}

// The colour texture is declared before the name and so is made first. The new framebuffer stays
// bound afterwards.
Framebuffer::Framebuffer(ScreenSize size)
    : size_(size), colour_(size.width, size.height), name_(make<glGenFramebuffers, glDeleteFramebuffers>()) {
  bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_.name(), 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw FatalError("The graphics driver has no room for the game's picture.");
  }
}

}  // namespace quill::gl
