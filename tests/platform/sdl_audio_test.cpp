// Sound through SDL_mixer under the dummy audio driver.

#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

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

// A WAV file of the tone, as a tune arriving over the network would be.
std::string tone_file(const std::string& name, double seconds) {
  const std::vector<int16_t> pcm = tone(seconds);
  const std::string path = testing::TempDir() + name;
  SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
  const auto u32 = [&](Uint32 v) { SDL_WriteLE32(out, v); };
  const auto u16 = [&](Uint16 v) { SDL_WriteLE16(out, v); };
  const Uint32 bytes = static_cast<Uint32>(pcm.size() * 2);
  SDL_RWwrite(out, "RIFF", 1, 4);
  u32(36 + bytes);
  SDL_RWwrite(out, "WAVEfmt ", 1, 8);
  u32(16), u16(1), u16(2), u32(44100), u32(44100 * 4), u16(4), u16(16);
  SDL_RWwrite(out, "data", 1, 4);
  u32(bytes);
  SDL_RWwrite(out, pcm.data(), 2, pcm.size());
  SDL_RWclose(out);
  return path;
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

// A tune still on its way is played as the game last asked once it arrives.
TEST_F(PlatformAudio, AComingSoundIsHeardAsLastAskedWhenItArrives) {
  if (!audio.available()) GTEST_SKIP() << "no sound device";
  const std::string file = tone_file("coming.wav", 1);
  struct Case {
    const char* asked;
    void (*ask)(SdlAudio&, int sound);
    bool playing;  // once arrived
    bool paused;
    int volume;
  };
  const Case cases[] = {
      {"nothing", [](SdlAudio&, int) {}, false, false, 0},
      {"play", [](SdlAudio& a, int s) { a.play(s, 10, true); }, true, false, MIX_MAX_VOLUME},
      {"play, fade to half",
       [](SdlAudio& a, int s) {
         a.play(s, 10, true);
         a.fade(s, 0.5, 0);
       },
       true, false, 64},
      {"play, pause",
       [](SdlAudio& a, int s) {
         a.play(s, 10, true);
         a.pause(s);
       },
       true, true, MIX_MAX_VOLUME},
      {"play, pause, resume",
       [](SdlAudio& a, int s) {
         a.play(s, 10, true);
         a.pause(s);
         a.resume(s);
       },
       true, false, MIX_MAX_VOLUME},
      {"play, stop",
       [](SdlAudio& a, int s) {
         a.play(s, 10, true);
         a.stop(s);
       },
       false, false, 0},
      {"play, stop all",
       [](SdlAudio& a, int s) {
         a.play(s, 10, true);
         a.stop_all();
       },
       false, false, 0},
      {"a one-shot, too late to matter", [](SdlAudio& a, int s) { a.play(s, 10, false); }, false,
       false, 0},
  };
  int sound = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    audio.stop_all();
    audio.add_coming_sound_file(++sound, true);
    c.ask(audio, sound);
    EXPECT_EQ(audio.playing(sound), c.playing) << "the game sees what it asked for";
    EXPECT_FALSE(audio.device_open() && (Mix_Playing(-1) > 0 || Mix_PlayingMusic()))
        << "nothing is heard before the file is there";
    audio.sound_file_arrived(sound, file);
    EXPECT_EQ(audio.playing(sound), c.playing);
    if (!c.playing) continue;
    // A tune's file is streamed on the music stream, not decoded onto a channel.
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PausedMusic(), c.paused ? 1 : 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), c.volume);
  }
  // Arrived, it is a sound like any other; another tune takes the stream from it.
  audio.stop_all();
  audio.play(sound, 10, true);
  EXPECT_TRUE(audio.playing(sound));
  audio.add_sound_file(sound + 1, file, true);
  audio.play(sound + 1, 10, true);
  EXPECT_TRUE(audio.playing(sound + 1));
  EXPECT_FALSE(audio.playing(sound));
  std::remove(file.c_str());
}

}  // namespace
}  // namespace bonbonia
