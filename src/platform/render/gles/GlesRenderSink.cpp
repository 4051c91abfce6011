/*
 * Draws batches of indexed triangles through one shader program and keeps a small copy of the GL
 * state to skip needless calls. The constructor builds the program and buffers; SetViewport stores
 * the game area, which BeginFrame applies along with the blending, buffers and vertex layout that
 * Draw relies on. So BeginFrame must come before the first Draw of a frame. The remembered
 * binding, blend state and opaque set hold only while other code leaves the same GL state alone,
 * or restores it.
 */
#include "platform/render/gles/GlesRenderSink.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/log/Log.h"

namespace engine {
namespace {

// Pixels become clip space here: on a screen 1280 wide, x 0 gives -1, x 640 gives 0 and x 1280
// gives 1. The tint arrives straight and is multiplied by its alpha, so white at half alpha
// becomes 0.5 in all four channels.
constexpr const char* VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec2 screen;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vUv = uv;
  vColor = vec4(color.rgb * color.a, color.a);
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The page is premultiplied, and so is the tint by the time it gets here.
constexpr const char* FRAGMENT_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D page;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  gl_FragColor = texture2D(page, vUv) * vColor;
}
)";

// Returns a compiled shader that the caller must delete, or throws with the driver's log.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

GlesRenderSink::GlesRenderSink() {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, VERTEX_SHADER);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // GL keeps an attached shader alive until its program goes, so dropping them now leaves the
  // program usable and their lifetime tied to it.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) throw std::runtime_error("the sprite shader does not link");
  // Locations are known only after a successful link.
  screenUniform_ = glGetUniformLocation(program_, "screen");
  positionAttribute_ = glGetAttribLocation(program_, "position");
  uvAttribute_ = glGetAttribLocation(program_, "uv");
  colorAttribute_ = glGetAttribLocation(program_, "color");
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  Log::Info(std::string("drawing with ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

GlesRenderSink::~GlesRenderSink() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteProgram(program_);
}

// Only stores the values: drawing follows them from the next BeginFrame, while ReadPixels uses the
// area at once.
void GlesRenderSink::SetViewport(int drawableWidth, int drawableHeight, int x, int y, int width, int height) {
  drawableWidth_ = drawableWidth;
  drawableHeight_ = drawableHeight;
  areaX_ = x;
  areaY_ = y;
  areaWidth_ = width;
  areaHeight_ = height;
}

TextureId GlesRenderSink::CreateTexture(int width, int height, bool opaque) {
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  // This only explains the failure; glTexImage2D then raises the GL error that makes the function
  // return 0 below.
  if (width > maxSize || height > maxSize) {
    Log::Error("a texture (" + std::to_string(width) + "x" + std::to_string(height) +
               ") is larger than this GPU's textures (" + std::to_string(maxSize) + ")");
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Sizes need not be powers of two: no mipmaps, and edges clamped, as GLES 2 requires for those.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Creating the texture has bound it, so the remembered binding must follow or the next Draw
  // could skip a bind it needs.
  bound_ = texture;
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &texture);
    bound_ = 0;
    return 0;
  }
  if (opaque) opaque_.insert(texture);
  return texture;
}

void GlesRenderSink::UpdateTexture(TextureId texture, int x, int y, const Pixmap& pixels) {
  if (texture == 0 || pixels.pixels.empty()) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  bound_ = texture;
  // Rows are packed end to end, with no padding between them.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
}

void GlesRenderSink::DeleteTexture(TextureId texture) {
  const GLuint name = texture;
  // GL drops the binding of a deleted texture and may hand its name out again. A stale binding
  // would make Draw skip the bind for the new texture, and a stale opaque mark would turn off its
  // blending.
  if (bound_ == name) bound_ = 0;
  opaque_.erase(name);
  glDeleteTextures(1, &name);
}

void GlesRenderSink::BeginFrame(int width, int height) {
  glViewport(0, 0, drawableWidth_, drawableHeight_);
  glClearColor(0, 0, 0, 1);
  // The clear ignores the viewport and blackens the whole drawable. With a 1440x1080 area at x 240
  // of a 1920x1080 drawable, the 240 pixels on either side stay black.
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(areaX_, areaY_, areaWidth_, areaHeight_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);  // mirrored sprites wind the other way
  glEnable(GL_BLEND);
  // Set together with glEnable, because Blend trusts this flag and skips the GL call when it
  // already matches.
  blending_ = true;
  // Colours are already multiplied by alpha, so the source is added whole: half-transparent red
  // (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5).
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  // This is the size in sprite units that positions are divided by; it may differ from the
  // viewport's pixels.
  glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
  glActiveTexture(GL_TEXTURE0);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
  glEnableVertexAttribArray(static_cast<GLuint>(positionAttribute_));
  glEnableVertexAttribArray(static_cast<GLuint>(uvAttribute_));
  glEnableVertexAttribArray(static_cast<GLuint>(colorAttribute_));
  // Each pointer call records the vertex buffer bound at that moment, so the bind above must come
  // first. Draw refills the same buffer, which keeps the layout valid.
  glVertexAttribPointer(static_cast<GLuint>(positionAttribute_), 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, x)));
  glVertexAttribPointer(static_cast<GLuint>(uvAttribute_), 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, u)));
  // GL_TRUE scales the bytes, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(static_cast<GLuint>(colorAttribute_), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, r)));
}

void GlesRenderSink::Draw(TextureId texture, const SpriteVertex* vertices, std::size_t vertexCount,
                          const std::uint16_t* indices, std::size_t indexCount) {
  if (bound_ != texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    bound_ = texture;
  }
  bool opaque = opaque_.contains(texture);
  // One vertex with alpha below 255 is enough to need blending; the scan stops there and is
  // skipped for textures not made opaque.
  for (std::size_t i = 0; opaque && i < vertexCount; ++i) opaque = vertices[i].a == 255;
  Blend(!opaque);
  // Replacing the whole store lets the driver give fresh memory while an earlier draw still reads
  // the old contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(SpriteVertex)), vertices, GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(std::uint16_t)), indices,
               GL_STREAM_DRAW);
  // With an index buffer bound, the null pointer means offset 0 in that buffer.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, nullptr);
}

void GlesRenderSink::Blend(bool on) {
  if (on == blending_) return;
  on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  blending_ = on;
}

// Reads back the game area without the bars around it, as RGBA8 with the top row first.
bool GlesRenderSink::ReadPixels(Pixmap& out) {
  out.width = areaWidth_;
  out.height = areaHeight_;
  out.pixels.resize(static_cast<std::size_t>(areaWidth_) * areaHeight_ * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(areaX_, areaY_, areaWidth_, areaHeight_, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
  if (glGetError() != GL_NO_ERROR) return false;
  // GL reads bottom row first.
  const std::size_t row = static_cast<std::size_t>(areaWidth_) * 4;
  // Rows are swapped in pairs from the outside in: of 5 rows, 0 trades with 4 and 1 with 3, while
  // row 2 stays. Going past the middle would undo the swaps.
  for (int y = 0; y < areaHeight_ / 2; ++y) {
    std::swap_ranges(out.pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                     out.pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     out.pixels.begin() + static_cast<std::ptrdiff_t>((areaHeight_ - 1 - y) * row));
  }
  return true;
}

}  // namespace engine
