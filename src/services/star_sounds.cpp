#include "services/star_sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace bonbonia {
namespace {

// One struck bell tone: a fundamental with two soft inharmonic partials, a fast attack and an
// exponential decay.
struct Note {
  double start;  // seconds from the sound's start
  double pitch;  // Hz
  double decay;  // seconds for the level to fall to 1/e
  double level;  // peak, 0..1
  double pan;    // -1 left .. 1 right
};

constexpr double kAttack = 0.004;   // seconds: no click at the onset
constexpr double kFadeTail = 0.02;  // seconds of fade at the very end
constexpr double kHeadroom = 0.7;   // peak of the finished sound, of full scale

double bell(const Note& n, double t) {
  if (t < 0) return 0;
  const double envelope = std::min(1.0, t / kAttack) * std::exp(-t / n.decay);
  const double w = 2 * std::numbers::pi * n.pitch * t;
  return n.level * envelope *
         (std::sin(w) + 0.35 * std::sin(2.76 * w) * std::exp(-t * 6) + 0.15 * std::sin(5.4 * w));
}

std::vector<int16_t> render(std::span<const Note> notes, double seconds) {
  const int frames = static_cast<int>(seconds * kStarSoundRate);
  std::vector<double> left(frames), right(frames);
  double peak = 0;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kStarSoundRate;
    const double fade = std::min(1.0, (seconds - t) / kFadeTail);
    for (const Note& n : notes) {
      const double v = bell(n, t - n.start) * fade;
      left[i] += v * (1 - n.pan) / 2;
      right[i] += v * (1 + n.pan) / 2;
    }
    peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
  }
  // Scaled to a fixed peak below full scale, so the sum of the notes can never clip.
  const double gain = peak > 0 ? kHeadroom * 32767 / peak : 0;
  std::vector<int16_t> pcm(static_cast<size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    pcm[2 * i] = static_cast<int16_t>(std::lround(left[i] * gain));
    pcm[2 * i + 1] = static_cast<int16_t>(std::lround(right[i] * gain));
  }
  return pcm;
}

// E6 then B6: a bright fifth.
constexpr std::array kSmallStar{
    Note{.start = 0, .pitch = 1318.5, .decay = 0.12, .level = 0.8, .pan = -0.2},
    Note{.start = 0.06, .pitch = 1975.5, .decay = 0.18, .level = 0.7, .pan = 0.2},
};

// C6, E6, G6 and a soft C7 on top: a rising major chord.
constexpr std::array kLargeStar{
    Note{.start = 0, .pitch = 1046.5, .decay = 0.25, .level = 0.8, .pan = -0.3},
    Note{.start = 0.07, .pitch = 1318.5, .decay = 0.25, .level = 0.75, .pan = 0},
    Note{.start = 0.14, .pitch = 1568.0, .decay = 0.35, .level = 0.75, .pan = 0.3},
    Note{.start = 0.21, .pitch = 2093.0, .decay = 0.3, .level = 0.4, .pan = 0},
};

}  // namespace

std::vector<int16_t> star_small_sound_pcm() {
  return render(kSmallStar, 0.45);
}

std::vector<int16_t> star_sound_pcm() {
  return render(kLargeStar, 0.9);
}

}  // namespace bonbonia
