/*
 * Holds the settings of the one-off particle bursts and turns a call such as sfx1 into a live
 * entity. A burst function hands its constant kind to emit, which builds the burst at the given
 * point and spawns the entity that steps and draws it. The kKinds table lists the same constants
 * again, so pictures and storage can be prepared ahead of use. A new kind therefore needs its
 * constant, its function and its place in the table.
 */
#include "services/particle_bursts.h"

#include "core/game_entity.h"
#include "core/sprites.h"
#include "engine/particles.h"
#include "services/particle_burst.h"

namespace bonbonia {

namespace {

// Splits 0xRRGGBB into an opaque colour. Narrowing to uint8_t keeps the low byte, which is why no
// masks are needed: 0x5337CF shifted by 16 gives 0x53 (83), shifted by 8 gives 0x5337, cut to 0x37
// (55), and unshifted leaves 0xCF (207).
constexpr Colour rgb(uint32_t hex) {
  return Colour{static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8),
                static_cast<uint8_t>(hex), 255};
}

constexpr ParticleKind kSfx1{
    .picture = &sprites::sfx1,
    .size = {0.28, 0.48, -0.01, 0},
    .scale_x = 2.77,
    .scale_y = 2.13,
    .colours = over_life({rgb(0xFFFF00), rgb(0xFFFFFF)}),
    .alpha = over_life({0.92, 0.39, 0.03}),
    .speed = {4.82, 11.37, 0.36, 7},
    .direction = {83, 347, 0, 6},
    .blend = Blend::additive,
    .life_min = 50,
    .life_max = 74,
    .count = 5,
};

constexpr ParticleKind kSfx2{
    .picture = &sprites::sfx2,
    .size = {0.1, 0.31, 0.08, 0},
    .scale_x = 1.35,
    .scale_y = 1.22,
    .colours = over_life({rgb(0x5337CF), rgb(0xD8C0C8), rgb(0xDB7FF9)}),
    .alpha = over_life({0.72, 0.64, 0.08}),
    .speed = {7.61, 7.82, 0.39, 6},
    .direction = {0, 312, 0, 8},
    .blend = Blend::additive,
    .life_min = 57,
    .life_max = 65,
    .count = 9,
};

// The built-in shape is the sparkle, tinted.
constexpr ParticleKind kSfx3{
    .picture = &sprites::sfx1,
    .size = {1, 0.2, 0.16, 1},
    .scale_x = 1.47,
    .scale_y = 1.5,
    .colours = over_life({rgb(0xFFFF00), rgb(0xFFFF80), rgb(0x000000)}),
    .alpha = over_life({0.86, 0.58, 0.04}),
    .speed = {2.97, 3.77, -0.11, 2},
    .direction = {149, 231, 0, 2},
    .orientation = {75, 163, 0.4, 1},
    .blend = Blend::additive,
    .life_min = 20,
    .life_max = 35,
    .count = 5,
};

constexpr ParticleKind kSfx4{
    .picture = &sprites::sfx1,
    .size = {0.1, 0.1, 0, 0},
    .scale_x = 3.97,
    .scale_y = 2.05,
    .colours = over_life({rgb(0x5D2940), rgb(0x7C3394), rgb(0x90C70E)}),
    .alpha = over_life({0.57, 0.48, 0.09}),
    .speed = {5.24, 8.74, 0.12, 8},
    .direction = {8, 283, 0, 3},
    .orientation = {89, 253, -0.6, 9},
    .blend = Blend::additive,
    .life_min = 37,
    .life_max = 37,
    .count = 5,
};

// Makes both sfx5 kinds from one set of values, so they differ only in the frame of the sheet and
// a change here reaches both. Colours, speed, direction and count are not set and keep the
// defaults of ParticleKind.
constexpr ParticleKind growing_picture(int frame) {
  return ParticleKind{
      .picture = &sprites::sfx5,
      .frame = frame,
      .size = {0.5, 1.7, 0.02, 0.2},
      .scale_x = 1.8,
      .scale_y = 1.8,
      .alpha = over_life({0.87, 0.5, 0.04}),
      .life_min = 70,
      .life_max = 80,
  };
}
constexpr ParticleKind kSfx5Sweet = growing_picture(0);
constexpr ParticleKind kSfx5Cherry = growing_picture(1);

constexpr ParticleKind kSfx6{
    .picture = &sprites::sfx1,
    .size = {1, 1, 0.24, 0},
    .scale_x = 0.1,
    .scale_y = 0.1,
    .colours = over_life({rgb(0xFFFF00), rgb(0xF5EF0A), rgb(0xFFFFFF)}),
    .speed = {7.99, 8.19, -0.33, 6},
    .direction = {0, 359, 0, 0},
    .life_min = 31,
    .life_max = 70,
    .count = 12,
};

constexpr ParticleKind kSfx7{
    .picture = &sprites::sfx7,
    .animated = true,
    .size = {1, 1, 0, 0.3},
    .scale_x = 0.8,
    .scale_y = 0.8,
    .colours = over_life({rgb(0xFFFF00)}),
    .alpha = over_life({1.0}),
    .speed = {1, 1, 0, 0},
    .direction = {0, 359, 5, 0},
    .life_min = 20,
    .life_max = 20,
    .count = 20,
};

constexpr ParticleKind kSfx8{
    .picture = &sprites::sfx8,
    .size = {0.4, 0.4, 0, 0},
    .scale_x = 2,
    .scale_y = 2,
    .colours = over_life({rgb(0xFFFFFF)}),
    .speed = {1, 1, 0.2, 0},
    .direction = {0, 359, -5, 0},
    .orientation = {0, 0, 2, 0},
    .life_min = 15,
    .life_max = 20,
    .count = 30,
};

// The same swirl as sfx8, turning from ice to deep blue and fading instead of stopping short.
constexpr ParticleKind kSfx8Blue{
    .picture = &sprites::sfx8_blue,
    .size = {0.4, 0.4, 0, 0},
    .scale_x = 2,
    .scale_y = 2,
    .colours = over_life({rgb(0xDDF2FF), rgb(0x6EC1FF), rgb(0x2F6BFF)}),
    .alpha = over_life({1.0, 0.85, 0.2}),
    .speed = {1, 1, 0.2, 0},
    .direction = {0, 359, -5, 0},
    .orientation = {0, 0, 2, 0},
    .life_min = 15,
    .life_max = 20,
    .count = 30,
};

constexpr ParticleKind kStarSprinkles{
    .picture = &sprites::sfx1,
    .size = {0.28, 0.48, -0.01, 0},
    .scale_x = 2.77,
    .scale_y = 2.13,
    .colours = over_life({rgb(0xFFFF00), rgb(0x225D39), rgb(0x3F1E76)}),
    .alpha = over_life({0.92, 0.39, 0.03}),
    .speed = {4.82, 11.37, 0.36, 7},
    .direction = {83, 347, 0, 6},
    .orientation = {36, 218, -0.6, 6},
    .blend = Blend::additive,
    .life_min = 50,
    .life_max = 74,
    .count = 5,
};

// A kind left out of this table would still burst, but particle_kinds would not report it and
// keep_burst_room would set aside no particle storage for it.
constexpr const ParticleKind* kKinds[] = {&kSfx1,      &kSfx2,       &kSfx3,         &kSfx4,
                                          &kSfx5Sweet, &kSfx5Cherry, &kSfx6,         &kSfx7,
                                          &kSfx8,      &kSfx8Blue,   &kStarSprinkles};

// The point goes in twice: once as the entity's position and once into the burst it carries.
// Randomness comes from the game, so bursts share that source with whatever else draws on it.
void emit(Game& game, const ParticleKind& kind, double x, double y) {
  spawn<ParticleBurstEntity>(game, x, y, ParticleBurst(kind, x, y, game.random()));
}

}  // namespace

void sfx1(Game& game, double x, double y) {
  emit(game, kSfx1, x, y);
}
void sfx2(Game& game, double x, double y) {
  emit(game, kSfx2, x, y);
}
void sfx3(Game& game, double x, double y) {
  emit(game, kSfx3, x, y);
}
void sfx4(Game& game, double x, double y) {
  emit(game, kSfx4, x, y);
}
// The match is exact, so a misspelt kind shows the cherry too.
void sfx5(Game& game, double x, double y, std::string_view kind) {
  emit(game, kind == "sweet" ? kSfx5Sweet : kSfx5Cherry, x, y);
}
void sfx6(Game& game, double x, double y) {
  emit(game, kSfx6, x, y);
}
void sfx7(Game& game, double x, double y) {
  emit(game, kSfx7, x, y);
}
void sfx8(Game& game, double x, double y) {
  emit(game, kSfx8, x, y);
}
void sfx8_blue(Game& game, double x, double y) {
  emit(game, kSfx8Blue, x, y);
}
void show_some_star_sprinkles(Game& game, double x, double y) {
  emit(game, kStarSprinkles, x, y);
}

// The span views the constant table, which lives as long as the program, so a caller may hold on
// to it.
std::span<const ParticleKind* const> particle_kinds() {
  return kKinds;
}

// Each burst is given room for its entity and for one block of particles sized by the kind's
// count. With bursts = 3, sfx8 asks for three blocks of 30 particles and sfx1 for three of 5.
// Raising a count above raises its room here with no further change.
void keep_burst_room(int bursts) {
  keep_reused_storage(sizeof(ParticleBurstEntity), bursts);
  for (const ParticleKind* kind : kKinds) {
    keep_reused_storage(static_cast<size_t>(kind->count) * sizeof(Particle), bursts);
  }
}

}  // namespace bonbonia
