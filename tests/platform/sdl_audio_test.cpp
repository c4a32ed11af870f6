// Sound through SDL_mixer under the dummy audio driver.

#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl_system.h"

namespace bonbonia {
namespace {

// A quiet tone of `seconds`, interleaved stereo.
std::vector<int16_t> tone(double seconds) {
  std::vector<int16_t> pcm(static_cast<size_t>(seconds * 44100) * 2);
  for (size_t i = 0; i < pcm.size(); ++i) {
    pcm[i] = static_cast<int16_t>(2000 * std::sin(i / 2 * 2 * M_PI * 440 / 44100));
  }
  return pcm;
}

class PlatformAudio : public ::testing::Test {
 protected:
  SdlSystem system{true};
  SdlAudio audio;
};

TEST_F(PlatformAudio, WorksOrStaysSilentWithoutCrashing) {
  audio.add_sound(1, tone(0.5), false);
  audio.play(1, 0, true);
  audio.play(99, 0, false);  // never registered
  audio.fade(1, 0.2, 10);
  audio.update();
  audio.pause(1);
  audio.resume(1);
  if (!audio.available()) {
    EXPECT_FALSE(audio.playing(1));
    GTEST_SKIP() << "no sound device under the dummy driver";
  }
  EXPECT_TRUE(audio.playing(1));
  EXPECT_FALSE(audio.playing(99));
  audio.pause(1);
  EXPECT_TRUE(audio.playing(1)) << "a paused sound is still on its channel";
  audio.stop(1);
  EXPECT_FALSE(audio.playing(1));

  audio.add_sound(2, tone(0.05), false);
  audio.play(2, 0, false);
  EXPECT_TRUE(audio.playing(2));
  SDL_Delay(300);
  EXPECT_FALSE(audio.playing(2)) << "a sound played once ends by itself";
}

// An open device mixes silence on a thread of its own; it is open only while sound plays.
TEST(PlatformAudioDevice, IsOpenOnlyWhileSomethingPlaysOrIsPaused) {
  SdlSystem system{true};
  SdlAudio audio(100);
  if (!audio.available()) GTEST_SKIP() << "no sound device";
  EXPECT_FALSE(audio.device_open());
  audio.add_sound(1, tone(0.05), false);
  audio.add_sound(2, tone(0.5), true);
  audio.play(1, 0, false);
  EXPECT_TRUE(audio.device_open());
  EXPECT_TRUE(audio.playing(1));
  SDL_Delay(400);  // the sound ends, and the quiet lasts
  audio.update();  // notices the quiet
  SDL_Delay(150);
  audio.update();
  EXPECT_FALSE(audio.device_open());
  EXPECT_FALSE(audio.playing(1));
  // Reopened for the next sound, with every registered sound usable again; a paused one keeps
  // the device.
  audio.play(2, 0, true);
  EXPECT_TRUE(audio.playing(2));
  audio.pause(2);
  SDL_Delay(150);
  audio.update();
  EXPECT_TRUE(audio.device_open());
  audio.resume(2);
  EXPECT_TRUE(audio.playing(2));
}

TEST_F(PlatformAudio, HigherPriorityTakesTheChannelOfTheLowest) {
  if (!audio.available()) GTEST_SKIP() << "no sound device";
  const int effects = SdlAudio::kEffectChannels;
  for (int s = 0; s < effects + 2; ++s) audio.add_sound(s, tone(0.2), false);
  audio.add_sound(100, tone(0.2), true);
  audio.play(100, 0, true);
  for (int s = 0; s < effects; ++s) audio.play(s, s < 2 ? 1 : 5, true);

  audio.play(effects, 3, true);  // takes a priority-1 sound's channel
  EXPECT_TRUE(audio.playing(effects));
  EXPECT_EQ(audio.playing(0) + audio.playing(1), 1);
  audio.play(effects + 1, 0, true);  // lower than everything playing: not heard
  EXPECT_FALSE(audio.playing(effects + 1));
  EXPECT_TRUE(audio.playing(100)) << "effects never take the music's channel";

  audio.stop_all();
  for (int s = 0; s < effects; ++s) EXPECT_FALSE(audio.playing(s));
  EXPECT_FALSE(audio.playing(100));
}

TEST_F(PlatformAudio, FadeStepsTheChannelVolume) {
  if (!audio.available()) GTEST_SKIP() << "no sound device";
  audio.add_sound(5, tone(1), true);
  audio.play(5, 0, true);
  auto volume = [] {
    for (int c = 0; c < SdlAudio::kMusicChannels; ++c) {
      if (Mix_Playing(c)) return Mix_Volume(c, -1);
    }
    return -1;
  };
  EXPECT_EQ(volume(), MIX_MAX_VOLUME);
  audio.fade(5, 0, 200);
  SDL_Delay(100);
  audio.update();
  // Part way down; how far depends on how long the busy machine really slept.
  EXPECT_GT(volume(), 0);
  EXPECT_LT(volume(), MIX_MAX_VOLUME);
  SDL_Delay(150);
  audio.update();
  EXPECT_EQ(volume(), 0);
  audio.fade(5, 1, 0);
  EXPECT_EQ(volume(), MIX_MAX_VOLUME);
  // The faded volume stays with the sound when it is played again.
  audio.fade(5, 0.5, 0);
  audio.stop(5);
  audio.play(5, 0, false);
  EXPECT_EQ(volume(), 64);
}

}  // namespace
}  // namespace bonbonia
