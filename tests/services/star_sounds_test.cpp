// The synthesized star chimes: short, stereo, and never clipping.
#include "services/star_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace bonbonia {
namespace {

TEST(StarSounds, AreShortStereoChimesThatStayBelowFullScaleAndStartAndEndQuietly) {
  struct Case {
    const char* name;
    std::vector<int16_t> pcm;
  };
  const Case cases[] = {{"small", star_small_sound_pcm()}, {"large", star_sound_pcm()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int16_t>& pcm = c.pcm;
    ASSERT_EQ(pcm.size() % 2, 0u);
    const double seconds = pcm.size() / 2.0 / kStarSoundRate;
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 1.0);
    int peak = 0;
    for (int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_LT(peak, 32000);  // headroom: no sample at the rails
    EXPECT_GT(peak, 16000);  // and loud enough to hear
    // No click: the first and last few samples are near silence.
    for (size_t i : {size_t{0}, size_t{1}, pcm.size() - 2, pcm.size() - 1}) {
      EXPECT_LT(std::abs(static_cast<int>(pcm[i])), 300) << i;
    }
  }
}

}  // namespace
}  // namespace bonbonia
