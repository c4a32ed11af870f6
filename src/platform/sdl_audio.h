#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace bonbonia {

// Sounds and music through SDL_mixer. Each sound plays on at most one channel at a time;
// music has channels of its own, so effects never cut it off. A tune given as a file is not
// decoded whole (a minute of it is 10 MB) but streamed from its file on SDL_mixer's music
// stream, one at a time: playing one stops the one before. Without a sound device
// everything is a silent no-op. The device is open only while something plays (and a little
// after): an open device keeps threads of SDL's running, mixing silence (a full core on some
// systems) and watching for devices, and stopping them at exit takes time.
class SdlAudio final : public Audio {
 public:
  static constexpr int kMusicChannels = 2;
  static constexpr int kEffectChannels = 8;
  // Silence this long closes the device.
  static constexpr uint64_t kIdleMilliseconds = 3000;

  explicit SdlAudio(uint64_t idle_milliseconds = kIdleMilliseconds);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Registers sound number `sound` as interleaved stereo 16-bit PCM at 44.1 kHz.
  void add_sound(int sound, std::vector<int16_t> pcm_stereo_44k1, bool music);
  // Registers sound number `sound` as an audio file (OGG, WAV), decoded on its first play so
  // that tunes nobody hears take no memory. A file that cannot be read stays silent.
  void add_sound_file(int sound, std::string path, bool music);
  // Registers sound number `sound` as an audio file still on its way (a browser fetching it).
  // Until it arrives, a play, pause or fade is kept rather than heard: a sound asked to play
  // meanwhile starts when it arrives, at the volume it has reached by then.
  void add_coming_sound_file(int sound, bool music);
  // The file of a coming sound is in place at `path`.
  void sound_file_arrived(int sound, std::string path);
  // Advances fades and closes the device once all has been quiet; call once per frame.
  void update();
  // True while the sound device is open.
  bool device_open() const { return open_; }

  bool available() const override { return available_; }
  void play(int sound, int priority, bool loop) override;
  void stop(int sound) override;
  void pause(int sound) override;
  void resume(int sound) override;
  void stop_all() override;
  void fade(int sound, double volume, int milliseconds) override;
  // True from play until the sound ends or is stopped, paused or not.
  bool playing(int sound) const override;

 private:
  // What the game asked of a sound that has not arrived yet.
  struct Wish {
    bool play = false;  // played, and neither stopped since nor a one-shot
    bool paused = false;
    bool loop = false;
    int priority = 0;
  };
  struct Sound {
    std::vector<int16_t> pcm;     // the chunk plays from this buffer (none for a file)
    std::string file;             // decoded on first play when not empty
    Mix_Chunk* chunk = nullptr;   // only while the device is open
    Mix_Music* stream = nullptr;  // a music file, streamed; only while the device is open
    bool music = false;
    bool coming = false;  // a file not here yet
    Wish wish;            // while coming
    double volume = 1;    // 0..1
    // Fade in progress when fade_ms > 0.
    double fade_from = 1;
    double fade_to = 1;
    uint64_t fade_start = 0;
    int fade_ms = 0;
  };
  struct Channel {
    int sound = -1;  // who last played here
    int priority = 0;
  };

  // The channel the sound is on now, or -1.
  int channel_of(int sound) const;
  // Whether the sound is the one on the music stream now, playing or paused.
  bool streaming(int sound) const;
  // A channel for a new sound: a free one of its kind, else one playing something of lower
  // priority; -1 when there is none.
  int pick_channel(bool music, int priority) const;
  // What the game asked of the sound while it is coming; null once it is here.
  Wish* wish_of(int sound);
  void set_volume(int sound, const Sound& s);
  bool open_device();
  void close_device();
  // Stops and drops what was registered under the number, if anything.
  void forget(int sound);
  // Makes the chunk of a sound given as PCM.
  void make_chunk(int sound, Sound& s);
  // Decodes a file sound's chunk, or opens a music file's stream, if it has none yet; false when
  // there is nothing to play.
  bool ready(Sound& s);
  static void let_go(Sound& s);

  bool available_ = false;  // a device could be opened
  bool open_ = false;       // the device is open now
  uint64_t idle_milliseconds_;
  uint64_t last_heard_ = 0;  // SDL ticks when something last played
  std::unordered_map<int, Sound> sounds_;
  std::vector<Channel> channels_;  // music channels first, then effects
  int streamed_ = -1;              // the sound last put on the music stream
};

}  // namespace bonbonia
