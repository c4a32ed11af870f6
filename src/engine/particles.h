#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/canvas.h"
#include "engine/colour.h"
#include "engine/random.h"
#include "engine/reused_storage.h"
#include "engine/sprite_sheet.h"

namespace bonbonia {

// A property chosen in [min, max] at birth (either end may be the larger), changed by `change`
// every frame, with a fresh random offset of up to `wiggle` either way each frame.
struct ParticleRange {
  double min = 0;
  double max = 0;
  double change = 0;
  double wiggle = 0;
};

// Up to three values blended over a particle's life: one holds, two go start to end, three go
// start to middle to end.
template <typename T>
struct LifeBlend {
  std::array<T, 3> values{};
  int count = 0;  // 0: none given
};

template <typename T>
constexpr LifeBlend<T> over_life(std::initializer_list<T> values) {
  LifeBlend<T> blend;
  for (const T& v : values) blend.values[blend.count++] = v;
  return blend;
}

// What every particle of one burst looks like and how it moves. Rates are per frame; angles are
// degrees counter-clockwise with 0 to the right.
struct ParticleKind {
  const SpriteSheet* picture = nullptr;
  int frame = 0;          // the frame shown when not animated
  bool animated = false;  // runs through the picture's frames, one per game frame
  ParticleRange size{1, 1, 0, 0};
  double scale_x = 1;  // multiplied with the size
  double scale_y = 1;
  LifeBlend<Colour> colours{};  // none: the picture's own colours
  LifeBlend<double> alpha{};    // none: opaque
  ParticleRange speed{};        // pixels per frame
  ParticleRange direction{};    // of motion
  ParticleRange orientation{};  // of the picture, independent of the motion
  Blend blend = Blend::normal;
  int life_min = 1;  // frames
  int life_max = 1;
  int count = 1;  // emitted at once
};

// The smallest and largest size a particle of the kind is drawn at, before the kind's scales:
// where its size can start, wander to over its longest life, and wiggle from there.
struct ParticleSizes {
  double smallest = 0;
  double largest = 0;
};
ParticleSizes drawn_sizes(const ParticleKind& kind);
// How a particle of the kind is drawn at its birth, halfway through its life and at its end, at
// size 1 and anywhere: every way of modulating and blending it over its life. `angle` is any
// angle but 0 for a kind whose particles turn.
std::array<SpriteDraw, 3> life_looks(const ParticleKind& kind);

struct Particle {
  double x = 0;
  double y = 0;
  double size = 0;  // before this frame's wiggle
  double speed = 0;
  double direction = 0;
  double orientation = 0;
  double shown_size = 0;  // with this frame's wiggle
  double shown_angle = 0;
  int age = 0;   // frames since birth
  int life = 1;  // dies when its age reaches this
  bool alive() const { return age < life; }
};

// One emission of a kind at a point. The particles are allocated here, once, from reused
// storage; stepping and drawing allocate nothing.
class ParticleBurst {
 public:
  // Draws one seed from `random` and nothing more, so tuning a kind never shifts the rest of
  // the game's random sequence.
  ParticleBurst(const ParticleKind& kind, double x, double y, Random& random);

  // Ages and moves every particle one frame; false once all of them have died.
  bool step();
  void draw(Canvas& canvas) const;

  const ParticleKind& kind() const { return kind_; }
  std::span<const Particle> particles() const { return particles_; }

  // The blended colour and alpha of a particle at its age.
  Colour colour_of(const Particle& p) const;
  double alpha_of(const Particle& p) const;

 private:
  Particle emit(double x, double y);
  void move(Particle& p);
  double wiggle(const ParticleRange& range);

  ParticleKind kind_;
  Random random_;
  ReusedVector<Particle> particles_;
};

}  // namespace bonbonia
