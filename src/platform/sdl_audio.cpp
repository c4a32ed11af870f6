#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace bonbonia {

SdlAudio::SdlAudio(uint64_t idle_milliseconds) : idle_milliseconds_(idle_milliseconds) {
  // Opened once to learn whether there is sound at all; from then on only while sound plays.
  available_ = open_device();
  if (!available_) {
    std::fprintf(stderr, "bonbonia: no sound: %s\n", SDL_GetError());
    return;
  }
  close_device();
}

SdlAudio::~SdlAudio() {
  close_device();
}

// SDL's audio subsystem comes and goes with the device: besides the mixing thread, ALSA keeps a
// device-watching thread that takes up to a tenth of a second to stop.
bool SdlAudio::open_device() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No format changes allowed: the PCM handed to add_sound is played as it is, so the device
  // must take 44.1 kHz stereo (SDL converts if the hardware differs).
  // Closing waits twice the buffer's length for it to drain: a short buffer keeps quitting quick.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 512, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The tunes are OGG files.
  Mix_Init(MIX_INIT_OGG);
  channels_.assign(kMusicChannels + kEffectChannels, Channel{});
  Mix_AllocateChannels(static_cast<int>(channels_.size()));
  // Reserved channels are never handed out by SDL_mixer itself; we choose every channel.
  Mix_ReserveChannels(static_cast<int>(channels_.size()));
  open_ = true;
  // Files are decoded when played; samples given as PCM are ready at once.
  for (auto& [id, s] : sounds_) {
    if (!s.pcm.empty()) make_chunk(id, s);
  }
  last_heard_ = SDL_GetTicks64();
  return true;
}

void SdlAudio::let_go(Sound& s) {
  Mix_FreeChunk(s.chunk);
  s.chunk = nullptr;
  if (s.stream) Mix_FreeMusic(s.stream);
  s.stream = nullptr;
}

void SdlAudio::close_device() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [id, s] : sounds_) let_go(s);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

void SdlAudio::make_chunk(int sound, Sound& s) {
  // The vector's buffer moves with it, so the chunk keeps pointing at live samples.
  s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.data()),
                              static_cast<Uint32>(s.pcm.size() * sizeof(int16_t)));
  if (!s.chunk) std::fprintf(stderr, "bonbonia: cannot use sound %d: %s\n", sound, Mix_GetError());
}

void SdlAudio::forget(int sound) {
  const auto old = sounds_.find(sound);
  if (old == sounds_.end()) return;
  stop(sound);
  let_go(old->second);
  sounds_.erase(old);
}

void SdlAudio::add_sound(int sound, std::vector<int16_t> pcm_stereo_44k1, bool music) {
  if (!available_) return;
  forget(sound);
  Sound s;
  s.pcm = std::move(pcm_stereo_44k1);
  s.music = music;
  Sound& added = sounds_.emplace(sound, std::move(s)).first->second;
  if (open_) make_chunk(sound, added);
}

void SdlAudio::add_sound_file(int sound, std::string path, bool music) {
  if (!available_) return;
  forget(sound);
  Sound s;
  s.file = std::move(path);
  s.music = music;
  sounds_.emplace(sound, std::move(s));
}

void SdlAudio::add_coming_sound_file(int sound, bool music) {
  if (!available_) return;
  forget(sound);
  Sound s;
  s.music = music;
  s.coming = true;
  sounds_.emplace(sound, std::move(s));
}

void SdlAudio::sound_file_arrived(int sound, std::string path) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end() || !it->second.coming) return;
  Sound& s = it->second;
  s.coming = false;
  s.file = std::move(path);
  const Wish wish = std::exchange(s.wish, Wish{});
  if (!wish.play) return;
  play(sound, wish.priority, wish.loop);
  if (wish.paused) pause(sound);
}

bool SdlAudio::ready(Sound& s) {
  if (s.chunk || s.stream || s.file.empty()) return s.chunk || s.stream;
  // A decoded sound can be megabytes, an open stream holds its decoder: only those still playing
  // (or paused) are kept.
  for (auto& [id, other] : sounds_) {
    if (!other.file.empty() && channel_of(id) < 0 && !streaming(id)) let_go(other);
  }
  if (s.music) {
    s.stream = Mix_LoadMUS(s.file.c_str());
  } else {
    s.chunk = Mix_LoadWAV(s.file.c_str());
  }
  if (!s.chunk && !s.stream) {
    std::fprintf(stderr, "bonbonia: cannot play %s: %s\n", s.file.c_str(), Mix_GetError());
    s.file.clear();  // said once
  }
  return s.chunk || s.stream;
}

bool SdlAudio::streaming(int sound) const {
  return open_ && streamed_ == sound && Mix_PlayingMusic();
}

int SdlAudio::channel_of(int sound) const {
  if (!open_) return -1;
  for (size_t c = 0; c < channels_.size(); ++c) {
    if (channels_[c].sound == sound && Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
  }
  return -1;
}

int SdlAudio::pick_channel(bool music, int priority) const {
  const int first = music ? 0 : kMusicChannels;
  const int end = music ? kMusicChannels : static_cast<int>(channels_.size());
  int lowest = -1;
  for (int c = first; c < end; ++c) {
    if (!Mix_Playing(c)) return c;
    if (lowest < 0 || channels_[c].priority < channels_[lowest].priority) lowest = c;
  }
  return lowest >= 0 && channels_[lowest].priority < priority ? lowest : -1;
}

void SdlAudio::set_volume(int sound, const Sound& s) {
  const int volume = static_cast<int>(std::lround(s.volume * MIX_MAX_VOLUME));
  if (const int c = channel_of(sound); c >= 0) Mix_Volume(c, volume);
  if (streaming(sound)) Mix_VolumeMusic(volume);
}

void SdlAudio::play(int sound, int priority, bool loop) {
  auto it = sounds_.find(sound);
  if (it != sounds_.end() && it->second.coming) {
    // A one-shot that cannot be heard now is not worth hearing late.
    if (loop) it->second.wish = {.play = true, .loop = true, .priority = priority};
    return;
  }
  if (it == sounds_.end() || (!open_ && !open_device()) || !ready(it->second)) return;
  if (it->second.stream) {
    // One tune at a time; playing one again starts it again.
    Mix_HaltMusic();
    streamed_ = sound;
    Mix_VolumeMusic(static_cast<int>(std::lround(it->second.volume * MIX_MAX_VOLUME)));
    Mix_PlayMusic(it->second.stream, loop ? -1 : 0);
    return;
  }
  // Playing a sound again restarts it where it is.
  int c = channel_of(sound);
  if (c < 0) c = pick_channel(it->second.music, priority);
  if (c < 0) return;
  Mix_HaltChannel(c);
  channels_[c] = {sound, priority};
  Mix_Volume(c, static_cast<int>(std::lround(it->second.volume * MIX_MAX_VOLUME)));
  Mix_PlayChannel(c, it->second.chunk, loop ? -1 : 0);
}

SdlAudio::Wish* SdlAudio::wish_of(int sound) {
  const auto it = sounds_.find(sound);
  return it != sounds_.end() && it->second.coming ? &it->second.wish : nullptr;
}

void SdlAudio::stop(int sound) {
  if (Wish* wish = wish_of(sound)) *wish = Wish{};
  if (const int c = channel_of(sound); c >= 0) Mix_HaltChannel(c);
  if (streaming(sound)) Mix_HaltMusic();
}

void SdlAudio::pause(int sound) {
  if (Wish* wish = wish_of(sound)) wish->paused = wish->play;
  if (const int c = channel_of(sound); c >= 0) Mix_Pause(c);
  if (streaming(sound)) Mix_PauseMusic();
}

void SdlAudio::resume(int sound) {
  if (Wish* wish = wish_of(sound)) wish->paused = false;
  if (const int c = channel_of(sound); c >= 0) Mix_Resume(c);
  if (streaming(sound)) Mix_ResumeMusic();
}

void SdlAudio::stop_all() {
  for (auto& [id, s] : sounds_) s.wish = Wish{};
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
}

void SdlAudio::fade(int sound, double volume, int milliseconds) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return;
  Sound& s = it->second;
  s.fade_from = s.volume;
  s.fade_to = std::clamp(volume, 0.0, 1.0);
  s.fade_start = SDL_GetTicks64();
  s.fade_ms = std::max(milliseconds, 0);
  if (s.fade_ms == 0) {
    s.volume = s.fade_to;
    set_volume(sound, s);
  }
}

void SdlAudio::update() {
  const uint64_t now = SDL_GetTicks64();
  if (!open_) return;
  // A paused sound counts as playing: it keeps its place, and its device.
  if (Mix_Playing(-1) > 0 || Mix_PlayingMusic()) {
    last_heard_ = now;
  } else if (now - last_heard_ >= idle_milliseconds_) {
    close_device();
    return;
  }
  for (auto& [id, s] : sounds_) {
    if (s.fade_ms <= 0) continue;
    const double t = std::min(1.0, static_cast<double>(now - s.fade_start) / s.fade_ms);
    s.volume = s.fade_from + (s.fade_to - s.fade_from) * t;
    if (t >= 1) s.fade_ms = 0;
    set_volume(id, s);
  }
}

bool SdlAudio::playing(int sound) const {
  const auto it = sounds_.find(sound);
  if (it != sounds_.end() && it->second.coming) return it->second.wish.play;
  return channel_of(sound) >= 0 || streaming(sound);
}

}  // namespace bonbonia
