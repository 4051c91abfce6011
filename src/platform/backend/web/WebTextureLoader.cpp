/*
 * Turns PNG files into WebGL textures, leaving the decoding to the browser. Make reads just the
 * header for the size, creates the texture and starts the decode, which uploads the pixels later;
 * Arrival polls for the outcome. The two meet in Module.textureDecodes, keyed by texture id, so
 * Make comes first and the picture is not in the texture until Arrival says THERE.
 */
#include "platform/backend/web/WebTextureLoader.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

#include "platform/log/Log.h"

namespace {

// Has the browser decode the in-memory file into the WebGL texture of that name. Module.textureDecodes
// keeps each texture's state until it is asked for: 0 on its way, 1 there, 2 failed (said on the console).
EM_JS(void, DecodeInto, (int texture, const char* name, int premultiply), {
  const path = UTF8ToString(name);
  const decodes = Module.textureDecodes || (Module.textureDecodes = new Map());
  const target = GL.textures[texture];
  decodes.set(texture, 0);
  const failed = (error) => {
    console.error('brinewick: cannot decode ' + path + ': ' + error);
    decodes.set(texture, 2);
  };
  let bytes;
  try {
    bytes = FS.readFile(path);
  } catch (error) {
    // An unreadable file becomes state 2 as a failed decode does, so the caller hears of both
    // through Arrival.
    failed(error);
    return;
  }
  createImageBitmap(new Blob([bytes], { type : 'image/png' }),
                    { premultiplyAlpha : premultiply ? 'premultiply' : 'none', colorSpaceConversion : 'none' })
    .then((bitmap) => {
      if (GL.textures[texture] !== target) {  // given back meanwhile
        // Frees the decoded pixels at once instead of at some later garbage collection.
        bitmap.close();
        decodes.delete(texture);
        return;
      }
      const bound = GLctx.getParameter(GLctx.TEXTURE_BINDING_2D);
      GLctx.bindTexture(GLctx.TEXTURE_2D, target);
      GLctx.pixelStorei(GLctx.UNPACK_PREMULTIPLY_ALPHA_WEBGL, !!premultiply);
      GLctx.pixelStorei(GLctx.UNPACK_COLORSPACE_CONVERSION_WEBGL, GLctx.NONE);
      GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, bitmap);
      GLctx.pixelStorei(GLctx.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      GLctx.bindTexture(GLctx.TEXTURE_2D, bound);
      bitmap.close();
      decodes.set(texture, 1);
    }, failed);
});

// The texture's state (as above), forgotten once it is there or has failed.
EM_JS(int, DecodeState, (int texture), {
  const decodes = Module.textureDecodes;
  if (!decodes || !decodes.has(texture)) return 1;
  const state = decodes.get(texture);
  if (state) decodes.delete(texture);
  return state;
});

// The size a PNG's header gives; false when the file does not start as a PNG does.
bool HeaderSize(const std::filesystem::path& file, int& width, int& height) {
  static constexpr std::array<unsigned char, 16> START = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                          0,    0,   0,   13,  'I',  'H',  'D', 'R'};
  // The 16 bytes compared with START, then width and height at four bytes each.
  std::array<unsigned char, 24> header{};
  std::FILE* in = std::fopen(file.c_str(), "rb");
  const bool read = in && std::fread(header.data(), 1, header.size(), in) == header.size();
  if (in) std::fclose(in);
  // A file shorter than 24 bytes fails here too; width and height are then left as they were.
  if (!read || !std::equal(START.begin(), START.end(), header.begin())) return false;
  const auto big = [&header](std::size_t at) {
    // Most significant byte first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640.
    return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
  };
  width = big(16);
  height = big(20);
  return true;
}

}  // namespace

namespace engine {

std::unique_ptr<TextureLoader> TextureLoader::For(RenderSink& sink) { return std::make_unique<WebTextureLoader>(sink); }

TextureId WebTextureLoader::Make(const std::filesystem::path& file, const TextureShape& shape) {
  int width = 0;
  int height = 0;
  if (!HeaderSize(file, width, height)) {
    Log::Error("cannot read the picture " + file.string() + ": it is missing or not a PNG");
    return 0;
  }
  // Checked before the texture exists, so a refusal leaves nothing to delete.
  if (!Fits(file, width, height, shape)) return 0;
  const TextureId texture = sink_.CreateTexture(width, height, shape.opaque);
  if (texture == 0) return 0;
  // The path and the file are read before this call returns; only decoding and upload happen
  // later.
  DecodeInto(static_cast<int>(texture), file.c_str(), shape.premultiply ? 1 : 0);
  return texture;
}

// Can be asked repeatedly while COMING. THERE and FAILED drop the stored state, and an id without
// state counts as THERE, so stop asking about an id once it has FAILED: its texture is already
// deleted.
TextureArrival WebTextureLoader::Arrival(TextureId texture) {
  const int state = DecodeState(static_cast<int>(texture));
  if (state == 0) return TextureArrival::COMING;
  if (state == 1) return TextureArrival::THERE;
  Log::Error("the browser cannot decode a picture (the console says which)");
  sink_.DeleteTexture(texture);
  return TextureArrival::FAILED;
}

}  // namespace engine
