#pragma once

#include <map>
#include <vector>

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

// Plays nothing, but remembers what it was asked: tests and headless runs read it back.
class SilentAudio final : public Audio {
 public:
  struct SoundState {
    bool playing = false;  // played and neither stopped nor (for a one-shot) over
    bool paused = false;
    bool loop = false;
    double volume = 1;
  };

  bool available() const override { return false; }
  void play(int sound, int priority, bool loop) override;
  void stop(int sound) override;
  void pause(int sound) override;
  void resume(int sound) override;
  void stop_all() override;
  void fade(int sound, double volume, int milliseconds) override;
  // A one-shot sound is over at once; a looping one plays until stopped.
  bool playing(int sound) const override;

  const std::vector<int>& played() const { return played_; }
  // The sound's state, or a default one when it was never played.
  SoundState state(int sound) const;

 private:
  std::vector<int> played_;  // every play call, in order
  std::map<int, SoundState> states_;
};

}  // namespace bonbonia
