#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/sprite_sheet.h"
#include "platform/sdl_handles.h"

namespace bonbonia {

// One sheet made a texture, with what drawing it needs to know.
struct SheetPicture {
  TexturePtr texture;   // ARGB8888; null: the PNG could not be loaded
  SurfacePtr pixels;    // the same, kept to scale and turn from when the frames are small
  int frame_width = 0;  // one frame in texture pixels
  int height = 0;
  bool opaque = false;  // no alpha in the file: copied without blending when fully opaque
};

// The picture sheets the canvas holds: the textures made of them, and the pixels decoded for
// sheets not yet made textures. Decoding needs no renderer, so it runs on other threads, either
// behind the frames (read_ahead) or several at once while a scene starts (preload); textures are
// made on the renderer's thread only.
class SheetCache {
 public:
  // The sheets' PNG files are read from `art_dir`.
  SheetCache(SDL_Renderer* renderer, std::string art_dir);
  ~SheetCache();
  SheetCache(const SheetCache&) = delete;
  SheetCache& operator=(const SheetCache&) = delete;

  // Starts decoding, on a thread of its own, the sheets that are neither held nor being read.
  void read_ahead(std::span<const SpriteSheet* const> sheets);
  // Makes every one of the sheets a texture, decoding those not read ahead on several threads.
  void preload(std::span<const SpriteSheet* const> sheets);
  // Lets go of every sheet not in `kept`, decoded pixels included; `letting_go` is told of each
  // texture before it goes.
  void keep_only(std::span<const SpriteSheet* const> kept,
                 const std::function<void(const SpriteSheet&, const SheetPicture&)>& letting_go);
  // The sheet's picture, made now if it is not yet; a sheet that cannot be read is kept as one
  // with no texture, so that it is tried and reported once.
  const SheetPicture& picture(const SpriteSheet& sheet);
  // Whether the sheet is held, as a texture or as pixels read for one.
  bool holds(const SpriteSheet& sheet) const;

 private:
  // A sheet's PNG decoded, or why it could not be: SDL keeps the reason on the thread that
  // decoded it.
  struct Decoded {
    SurfacePtr pixels;    // ARGB8888
    std::string error;    // empty when decoded
    bool opaque = false;  // the file has no alpha channel and no transparent colour
  };
  static Decoded decode_file(const std::string& path);
  // Decodes the sheets' PNGs on the calling thread and a few more into `out`.
  void decode(std::span<const SpriteSheet* const> sheets, std::vector<Decoded>& out) const;
  // Waits for the sheets being read ahead and keeps them in read_.
  void finish_reading();
  // The sheet decoded ahead, or decoded now.
  Decoded take_decoded(const SpriteSheet& sheet);
  // Files the decoded sheet, made a texture.
  const SheetPicture& add(const SpriteSheet& sheet, Decoded decoded);
  bool is_reading(const SpriteSheet* sheet) const;
  std::string path(const SpriteSheet& sheet) const;

  SDL_Renderer* renderer_;
  std::string art_dir_;
  // The pixel formats decoding makes, made before any decoding thread: SDL shares one description
  // of each among threads (behind a lock of its own that ThreadSanitizer cannot see).
  std::array<PixelFormatPtr, 3> formats_;
  std::unordered_map<const SpriteSheet*, SheetPicture> sheets_;
  std::unordered_map<const SpriteSheet*, Decoded> read_;  // read ahead, not yet textures
  // Shared with reader_ until it is joined: it reads the first and fills the second.
  std::vector<const SpriteSheet*> reading_;
  std::vector<Decoded> reading_decoded_;
  std::thread reader_;
};

}  // namespace bonbonia
