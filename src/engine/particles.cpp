/*
 * Emits a burst of particles all at once, moves them frame by frame and draws the living ones. The
 * constructor fills the list, each step ages and then moves the particles, and draw passes them to
 * the canvas in runs. Colour and alpha are not stored: they are blended from a particle's age when
 * asked for, by the same helpers that life_looks uses to tell the looks of a kind in advance.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace bonbonia {

namespace {

double pick(const ParticleRange& range, Random& random) {
  return random.real(range.min, range.max);
}

// Where a particle is in its life: 0 at birth, 1 on its last frame.
double life_fraction(const Particle& p) {
  // A life of 5 passes through ages 0 to 4 and gives 0, 0.25, 0.5, 0.75 and 1. A life of 1 would
  // divide by zero, so it stays at the birth value.
  return p.life > 1 ? static_cast<double>(p.age) / (p.life - 1) : 0;
}

double mix(double a, double b, double t) {
  return a + (b - a) * t;
}

Colour mix(Colour a, Colour b, double t) {
  auto channel = [t](uint8_t from, uint8_t to) {
    return static_cast<uint8_t>(std::lround(mix(from, to, t)));
  };
  return Colour{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Callers deal with a count of 0 first, as it would fall into the three-value case here.
template <typename T>
T blended(const LifeBlend<T>& blend, double t) {
  const auto& v = blend.values;
  switch (blend.count) {
    case 1:
      return v[0];
    case 2:
      return mix(v[0], v[1], t);
    default:
      // Each half of the life is stretched to a full blend: 0.25 is halfway from the first value
      // to the second, 0.75 halfway from the second to the third.
      return t < 0.5 ? mix(v[0], v[1], t * 2) : mix(v[1], v[2], t * 2 - 1);
  }
}

Colour colour_at(const ParticleKind& kind, double life) {
  return kind.colours.count == 0 ? kWhite : blended(kind.colours, life);
}

double alpha_at(const ParticleKind& kind, double life) {
  return kind.alpha.count == 0 ? 1 : blended(kind.alpha, life);
}

double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

}  // namespace

ParticleSizes drawn_sizes(const ParticleKind& kind) {
  const ParticleRange& size = kind.size;
  // A particle moves one time less than its life, since the step that ends it does not move it.
  // With sizes 1 to 2, change -0.1 and life_max 11 the drift is -1, so without wiggle the sizes
  // span 0 to 2.
  const double drift = size.change * std::max(0, kind.life_max - 1);
  const double wiggle = std::abs(size.wiggle);
  return {std::max(0.0, std::min(size.min, size.max) + std::min(0.0, drift) - wiggle),
          std::max(size.min, size.max) + std::max(0.0, drift) + wiggle};
}

std::array<SpriteDraw, 3> life_looks(const ParticleKind& kind) {
  const ParticleRange& o = kind.orientation;
  const bool turns = o.min != 0 || o.max != 0 || o.change != 0 || o.wiggle != 0;
  std::array<SpriteDraw, 3> looks;
  for (int i = 0; i < 3; ++i) {
    const double life = i / 2.0;
    looks[i] = SpriteDraw{0,
                          0,
                          kind.scale_x,
                          kind.scale_y,
                          turns ? 45.0 : 0.0,
                          colour_at(kind, life),
                          alpha_at(kind, life),
                          kind.blend};
  }
  return looks;
}

ParticleBurst::ParticleBurst(const ParticleKind& kind, double x, double y, Random& random)
    : kind_(kind), random_(static_cast<uint32_t>(random.range(INT32_MIN, INT32_MAX))) {
  // A negative count would turn into a huge size_t, so it reserves nothing, and the loop then
  // emits nothing.
  particles_.reserve(static_cast<size_t>(std::max(kind.count, 0)));
  for (int i = 0; i < kind.count; ++i) particles_.push_back(emit(x, y));
}

// The order of the draws is part of the result: swapping two lines changes how a given seed looks.
// The shown values start without a wiggle, which only move adds.
Particle ParticleBurst::emit(double x, double y) {
  Particle p;
  p.x = x;
  p.y = y;
  p.size = pick(kind_.size, random_);
  p.speed = pick(kind_.speed, random_);
  p.direction = pick(kind_.direction, random_);
  p.orientation = pick(kind_.orientation, random_);
  p.life = random_.range(kind_.life_min, kind_.life_max);
  p.shown_size = p.size;
  p.shown_angle = p.orientation;
  return p;
}

bool ParticleBurst::step() {
  bool any_alive = false;
  for (Particle& p : particles_) {
    if (!p.alive()) continue;
    ++p.age;
    // Checked again after ageing: a life of 3 is drawn at ages 0, 1 and 2 and moved twice. The
    // step in which the last particle dies already returns false.
    if (!p.alive()) continue;
    move(p);
    any_alive = true;
  }
  return any_alive;
}

// Moves with the values of the frame that ends, then applies the per-frame changes.
void ParticleBurst::move(Particle& p) {
  const double speed = p.speed + wiggle(kind_.speed);
  const double direction = radians(p.direction + wiggle(kind_.direction));
  p.x += speed * std::cos(direction);
  p.y -= speed * std::sin(direction);  // y grows downward
  p.speed += kind_.speed.change;
  p.direction += kind_.direction.change;
  p.size += kind_.size.change;
  p.orientation += kind_.orientation.change;
  p.shown_size = p.size + wiggle(kind_.size);
  p.shown_angle = p.orientation + wiggle(kind_.orientation);
}

double ParticleBurst::wiggle(const ParticleRange& range) {
  // A range without wiggle takes no draw from the generator.
  return range.wiggle == 0 ? 0 : random_.real(-range.wiggle, range.wiggle);
}

Colour ParticleBurst::colour_of(const Particle& p) const {
  return colour_at(kind_, life_fraction(p));
}

double ParticleBurst::alpha_of(const Particle& p) const {
  return alpha_at(kind_, life_fraction(p));
}

void ParticleBurst::draw(Canvas& canvas) const {
  if (!kind_.picture) return;
  // Particles born together often look alike (a size that never wiggles, an angle that turns
  // with age): each run of alike ones is drawn as one.
  std::array<CanvasPoint, 32> run;
  size_t in_run = 0;
  int run_frame = 0;
  SpriteDraw run_look;
  auto flush = [&] {
    if (in_run > 0) canvas.sprites(*kind_.picture, run_frame, run_look, {run.data(), in_run});
    in_run = 0;
  };
  for (const Particle& p : particles_) {
    if (!p.alive() || p.shown_size <= 0) continue;
    const double alpha = alpha_of(p);
    if (alpha <= 0) continue;
    const int frame = kind_.animated ? p.age % kind_.picture->frames : kind_.frame;
    // The position stays 0 so that looks can be compared without it; the places go into the run.
    const SpriteDraw look{0,
                          0,
                          p.shown_size * kind_.scale_x,
                          p.shown_size * kind_.scale_y,
                          p.shown_angle,
                          colour_of(p),
                          alpha,
                          kind_.blend};
    // Flushes before the frame and look are replaced, because flush reads both. Only neighbours in
    // the list join, which keeps the drawing order; 40 alike particles go out as 32 and 8.
    if (in_run > 0 && (frame != run_frame || !(look == run_look) || in_run == run.size())) flush();
    run_frame = frame;
    run_look = look;
    run[in_run++] = CanvasPoint{p.x, p.y};
  }
  // The last run has no different particle after it to send it off.
  flush();
}

}  // namespace bonbonia
