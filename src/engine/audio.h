#pragma once

namespace bonbonia {

// Sound and music playback. Sounds and tracks are numbered by the game; a platform without a
// sound device plays nothing and says so through `available`.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual bool available() const = 0;
  virtual void play(int sound, int priority, bool loop) = 0;
  virtual void stop(int sound) = 0;
  virtual void pause(int sound) = 0;
  virtual void resume(int sound) = 0;
  virtual void stop_all() = 0;
  // Fades the sound's volume to `volume` (0..1) over `milliseconds`.
  virtual void fade(int sound, double volume, int milliseconds) = 0;
  virtual bool playing(int sound) const = 0;
};

// Plays nothing: tests and headless runs.
class SilentAudio final : public Audio {
 public:
  bool available() const override { return false; }
  void play(int, int, bool) override {}
  void stop(int) override {}
  void pause(int) override {}
  void resume(int) override {}
  void stop_all() override {}
  void fade(int, double, int) override {}
  bool playing(int) const override { return false; }
};

}  // namespace bonbonia
