// The four tunes are baked into the shipped data folder and each plays a minute before it loops.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

#include "services/sounds.h"

namespace bonbonia {
namespace {

TEST(Tunes, EveryTuneDecodesAndLastsAtLeastAMinute) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
  Mix_Init(MIX_INIT_OGG);
  for (int n = 0; n < kTuneCount; ++n) {
    const std::string path =
        std::string(BONBONIA_ASSET_DIR) + "/music/tune" + std::to_string(n) + ".ogg";
    Mix_Chunk* tune = Mix_LoadWAV(path.c_str());
    ASSERT_NE(tune, nullptr) << path << ": " << Mix_GetError();
    const double seconds = tune->alen / (44100.0 * 2 * sizeof(int16_t));
    EXPECT_GE(seconds, 60) << path;
    Mix_FreeChunk(tune);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace bonbonia
