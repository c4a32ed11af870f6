// Particle bursts: emission ranges, motion per frame, life, blending over life and drawing.
#include "engine/particles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime_test_world.h"

namespace bonbonia {
namespace {

using runtime_test::RecordingCanvas;

constexpr SpriteSheet kDot{"dot", "dot.png", 1, 10, 10, 5, 5};
constexpr SpriteSheet kTwinkle{"twinkle", "twinkle.png", 4, 10, 10, 5, 5};

// A kind with room for variety, shared by several tests. The four numbers of a range are its two
// ends, the change added per frame and the amplitude of the wiggle. The ends may come in either
// order, as size shows.
ParticleKind spread_kind() {
  ParticleKind k;
  k.picture = &kDot;
  k.size = {1.5, 0.5, 0, 0};  // larger end first
  k.speed = {2, 6, 0, 0};
  k.direction = {10, 350, 0, 0};
  k.orientation = {-30, 30, 0, 0};
  k.life_min = 10;
  k.life_max = 20;
  k.count = 40;
  return k;
}

TEST(Particles, EmitsCountParticlesAtThePointWithEveryPropertyInItsRange) {
  Random random(7);
  const ParticleBurst burst(spread_kind(), 100, 200, random);
  ASSERT_EQ(burst.particles().size(), 40u);
  // The bounds start outside the allowed values and the wrong way round, so the first particle
  // replaces both.
  double size_lo = 9, size_hi = -9;
  int life_lo = 99, life_hi = -1;
  for (const Particle& p : burst.particles()) {
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 200);
    EXPECT_EQ(p.age, 0);
    EXPECT_TRUE(p.size >= 0.5 && p.size <= 1.5) << p.size;
    EXPECT_TRUE(p.speed >= 2 && p.speed <= 6) << p.speed;
    EXPECT_TRUE(p.direction >= 10 && p.direction <= 350) << p.direction;
    EXPECT_TRUE(p.orientation >= -30 && p.orientation <= 30) << p.orientation;
    EXPECT_TRUE(p.life >= 10 && p.life <= 20) << p.life;
    size_lo = std::min(size_lo, p.size), size_hi = std::max(size_hi, p.size);
    life_lo = std::min(life_lo, p.life), life_hi = std::max(life_hi, p.life);
  }
  // Chosen per particle, not once per burst.
  EXPECT_GT(size_hi - size_lo, 0.5);
  EXPECT_GT(life_hi - life_lo, 5);
}

// The speed wiggle feeds into the positions, so equal positions after stepping show that the
// wiggles agree too, and not just the values chosen at emission.
TEST(Particles, TheSameSeedGivesTheSameBurstAndEmissionTakesOneDrawFromTheGame) {
  Random a(42), b(42), reference(42);
  ParticleKind kind = spread_kind();
  kind.speed.wiggle = 2;
  ParticleBurst one(kind, 0, 0, a), two(kind, 0, 0, b);
  // Eight frames stay below the shortest life of 10, so no particle has ended when the bursts are
  // compared.
  for (int frame = 0; frame < 8; ++frame) one.step(), two.step();
  for (size_t i = 0; i < one.particles().size(); ++i) {
    EXPECT_EQ(one.particles()[i].x, two.particles()[i].x);
    EXPECT_EQ(one.particles()[i].y, two.particles()[i].y);
    EXPECT_EQ(one.particles()[i].life, two.particles()[i].life);
  }
  // However big the burst, the game's sequence moves on by exactly one draw.
  reference.range(INT32_MIN, INT32_MAX);
  // The reference generator had the same seed and made one draw. If emission drew once for each of
  // the 40 particles, the next numbers would come from different places in the sequence.
  EXPECT_EQ(a.range(0, 1'000'000), reference.range(0, 1'000'000));
}

// A step moves the particle first and then changes its speed, direction, size and orientation, so
// a change shows in the motion one frame later. Angles turn counterclockwise from the right while
// y grows downwards: direction 90 at speed 2 takes y from 50 to 48.
TEST(Particles, MovesWithTheFramesSpeedAndDirectionThenAppliesTheChanges) {
  ParticleKind k;
  k.picture = &kDot;
  k.size = {1, 1, -0.25, 0};
  k.speed = {2, 2, 0.5, 0};
  k.direction = {90, 90, -30, 0};  // up, turning clockwise
  k.orientation = {10, 10, 4, 0};
  k.life_min = k.life_max = 10;
  Random random(1);
  ParticleBurst burst(k, 50, 50, random);
  const Particle& p = burst.particles()[0];

  burst.step();  // straight up at 2
  EXPECT_NEAR(p.x, 50, 1e-9);
  EXPECT_NEAR(p.y, 48, 1e-9);
  burst.step();  // 2.5 at 60 degrees
  EXPECT_NEAR(p.x, 50 + 2.5 * 0.5, 1e-9);
  EXPECT_NEAR(p.y, 48 - 2.5 * std::sqrt(3) / 2, 1e-9);
  burst.step();  // 3 at 30 degrees
  EXPECT_NEAR(p.x, 50 + 1.25 + 3 * std::sqrt(3) / 2, 1e-9);
  EXPECT_NEAR(p.y, 48 - 2.5 * std::sqrt(3) / 2 - 1.5, 1e-9);
  // Three steps have added three changes: speed 2 + 3 * 0.5 is 3.5, direction 90 - 3 * 30 is 0,
  // size 1 - 3 * 0.25 is 0.25 and orientation 10 + 3 * 4 is 22.
  EXPECT_NEAR(p.speed, 3.5, 1e-9);
  EXPECT_NEAR(p.direction, 0, 1e-9);
  EXPECT_NEAR(p.size, 0.25, 1e-9);
  EXPECT_NEAR(p.orientation, 22, 1e-9);

  // Shrunk to nothing: alive but no longer drawn.
  burst.step();
  RecordingCanvas canvas;
  burst.draw(canvas);
  EXPECT_TRUE(p.alive());
  EXPECT_TRUE(canvas.sprites.empty());
}

// The base speed is 0, so the wiggle alone moves the particle, by at most 3 a frame. It is worked
// out afresh for each frame and kept out of the stored speed and size; shown_size carries the
// wiggled size. The life of 400 outlasts the 300 frames.
TEST(Particles, AWiggleStaysWithinItsAmplitudeAndDoesNotAccumulate) {
  ParticleKind k;
  k.picture = &kDot;
  k.size = {1, 1, 0, 0.3};
  k.speed = {0, 0, 0, 3};
  k.life_min = k.life_max = 400;
  Random random(3);
  ParticleBurst burst(k, 0, 0, random);
  const Particle& p = burst.particles()[0];
  double widest = 0;
  for (int frame = 0; frame < 300; ++frame) {
    const double before = p.x;
    burst.step();
    ASSERT_LE(std::abs(p.x - before), 3);
    ASSERT_LE(std::abs(p.shown_size - 1), 0.3);
    widest = std::max(widest, std::abs(p.x - before));
  }
  // Without this lower bound a wiggle that did nothing would pass the checks above.
  EXPECT_GT(widest, 2);
  EXPECT_EQ(p.speed, 0);
  EXPECT_EQ(p.size, 1);
  EXPECT_EQ(p.y, 0);  // direction 0: across only
}

// step returns whether a particle is still alive after it. A particle with a life of 12 is alive
// after 11 steps and dead after 12, and stepping an ended burst goes on returning false.
TEST(Particles, TheBurstEndsWithItsLongestLivedParticle) {
  ParticleKind k = spread_kind();
  Random random(9);
  ParticleBurst burst(k, 0, 0, random);
  int longest = 0;
  for (const Particle& p : burst.particles()) longest = std::max(longest, p.life);
  for (int frame = 1; frame < longest; ++frame) {
    ASSERT_TRUE(burst.step()) << frame;
    for (const Particle& p : burst.particles()) ASSERT_EQ(p.alive(), frame < p.life);
  }
  EXPECT_FALSE(burst.step());
  EXPECT_FALSE(burst.step());
}

struct BlendCase {
  const char* name;
  LifeBlend<Colour> colours;
  LifeBlend<double> alpha;
  Colour colour_at[5];  // ages 0..4 of a 5-frame life
  double alpha_at[5];
};

// GoogleTest finds this by its name and argument type, and shows the case's name in place of its
// raw bytes.
void PrintTo(const BlendCase& c, std::ostream* os) {
  *os << c.name;
}

class ParticleBlend : public ::testing::TestWithParam<BlendCase> {};

// A life of 5 frames has ages 0 to 4, so the blend moves on by a quarter per frame and reaches its
// last value at age 4, the last frame drawn. Each age is checked twice, in the burst's own answers
// and in the sprite it draws.
TEST_P(ParticleBlend, ColoursAndAlphaBlendOverTheLife) {
  const BlendCase& c = GetParam();
  ParticleKind k;
  k.picture = &kDot;
  k.colours = c.colours;
  k.alpha = c.alpha;
  k.life_min = k.life_max = 5;
  Random random(1);
  ParticleBurst burst(k, 0, 0, random);
  for (int age = 0; age < 5; ++age) {
    const Particle& p = burst.particles()[0];
    const Colour got = burst.colour_of(p);
    const Colour& want = c.colour_at[age];
    EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b)
        << "age " << age << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    EXPECT_NEAR(burst.alpha_of(p), c.alpha_at[age], 1e-9) << "age " << age;
    RecordingCanvas canvas;
    burst.draw(canvas);
    ASSERT_EQ(canvas.sprites.size(), 1u);
    EXPECT_NEAR(canvas.sprites[0].how.alpha, c.alpha_at[age], 1e-9);
    EXPECT_EQ(canvas.sprites[0].how.tint.g, want.g);
    burst.step();
  }
}

constexpr Colour kRed{200, 0, 0, 255}, kGreen{0, 200, 0, 255}, kBlue{0, 0, 200, 255};

// Points are spread evenly over the life. With two, red is down to 200 * 3/4 = 150 at age 1; with
// three, the middle one falls on age 2, so alpha at age 1 is halfway from 0.8 to 0.5, which is
// 0.65. An empty blend gives white and alpha 1.
INSTANTIATE_TEST_SUITE_P(
    Blends, ParticleBlend,
    ::testing::Values(
        BlendCase{"none", {}, {}, {kWhite, kWhite, kWhite, kWhite, kWhite}, {1, 1, 1, 1, 1}},
        BlendCase{"one",
                  over_life({kGreen}),
                  over_life({0.5}),
                  {kGreen, kGreen, kGreen, kGreen, kGreen},
                  {0.5, 0.5, 0.5, 0.5, 0.5}},
        BlendCase{"two",
                  over_life({kRed, kBlue}),
                  {},
                  {kRed, {150, 0, 50}, {100, 0, 100}, {50, 0, 150}, kBlue},
                  {1, 1, 1, 1, 1}},
        BlendCase{"three",
                  over_life({kRed, kGreen, kBlue}),
                  over_life({0.8, 0.5, 0.1}),
                  {kRed, {100, 100, 0}, kGreen, {0, 100, 100}, kBlue},
                  {0.8, 0.65, 0.5, 0.3, 0.1}}),
    [](const auto& test) { return std::string(test.param.name); });

// What a canvas readies a kind's picture for: every size a particle reaches over its longest life,
// and its looks at birth, halfway and at its end.
TEST(Particles, AKindsDrawnSizesAndLooksCoverItsWholeLife) {
  struct Case {
    const char* what;
    ParticleRange size;
    double smallest, largest;
  };
  // A life of 20 frames has 19 changes before its last drawn age, so the growing kind ends at 1.5
  // + 1.9 = 3.4. The shrinking kind would pass below zero and is held at 0, while its largest size
  // is the one at birth. A wiggle widens both ends.
  const Case cases[] = {
      {"steady", {0.5, 1.5, 0, 0}, 0.5, 1.5},
      {"growing, larger end first", {1.5, 0.5, 0.1, 0}, 0.5, 1.5 + 0.1 * 19},
      {"shrinking past nothing", {0.5, 1, -0.1, 0}, 0, 1},
      {"wiggling", {1, 1, 0, 0.25}, 0.75, 1.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleKind kind = spread_kind();  // lives up to 20 frames
    kind.size = c.size;
    const ParticleSizes sizes = drawn_sizes(kind);
    EXPECT_DOUBLE_EQ(sizes.smallest, c.smallest);
    EXPECT_DOUBLE_EQ(sizes.largest, c.largest);
  }
  ParticleKind kind = spread_kind();
  kind.colours = over_life({Colour{255, 255, 0, 255}, kWhite});
  kind.alpha = over_life({1.0, 0.5, 0.0});
  kind.blend = Blend::additive;
  const auto looks = life_looks(kind);
  EXPECT_EQ(looks[0].tint, (Colour{255, 255, 0, 255}));
  EXPECT_EQ(looks[2].tint, kWhite);
  EXPECT_DOUBLE_EQ(looks[1].alpha, 0.5);
  EXPECT_EQ(looks[1].blend, Blend::additive);
  EXPECT_NE(looks[0].angle, 0);  // it turns
  kind.orientation = {};
  EXPECT_EQ(life_looks(kind)[0].angle, 0);
}

// Lives run from 3 to 12 and six frames pass, so the burst holds both dead and live particles when
// it is drawn. The size multiplies both scales: 2 * 1.5 gives an xscale of 3, and 2 * 0.5 a yscale
// of 1.
TEST(Particles, DrawsEachLiveParticleWithItsScaleAngleTintAlphaAndBlend) {
  ParticleKind k;
  k.picture = &kTwinkle;
  k.animated = true;
  k.size = {2, 2, 0, 0};
  k.scale_x = 1.5;
  k.scale_y = 0.5;
  k.orientation = {30, 30, 0, 0};
  k.colours = over_life({Colour{10, 20, 30, 255}});
  k.alpha = over_life({0.25});
  k.blend = Blend::additive;
  k.life_min = 3;
  k.life_max = 12;
  k.count = 12;
  Random random(5);
  ParticleBurst burst(k, 7, 8, random);
  for (int frame = 0; frame < 6; ++frame) burst.step();

  RecordingCanvas canvas;
  burst.draw(canvas);
  int alive = 0;
  for (const Particle& p : burst.particles()) alive += p.alive();
  ASSERT_EQ(static_cast<int>(canvas.sprites.size()), alive);
  ASSERT_TRUE(alive > 0 && alive < k.count) << alive;  // the dead are not drawn
  for (const auto& s : canvas.sprites) {
    EXPECT_EQ(s.sheet, &kTwinkle);
    EXPECT_EQ(s.frame, 6 % 4);  // one picture frame per game frame, round again
    EXPECT_EQ(s.how.x, 7);
    EXPECT_EQ(s.how.xscale, 3);
    EXPECT_EQ(s.how.yscale, 1);
    EXPECT_EQ(s.how.angle, 30);
    EXPECT_EQ(s.how.tint.b, 30);
    EXPECT_EQ(s.how.alpha, 0.25);
    EXPECT_EQ(s.how.blend, Blend::additive);
  }
}

}  // namespace
}  // namespace bonbonia
