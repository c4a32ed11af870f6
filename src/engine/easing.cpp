/*
 * Computes easing curves from a few base shapes. Most out curves are the in curve turned around, 1
 * - in(1 - t), and most in-out curves join two half-size copies; elastic and back have their own
 * in-out formulas. Progress is not clamped in general, so callers should pass 0 to 1.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace bonbonia {
namespace {

// Sets how far the back curves overshoot: in_back(0.5) is about -0.088, below its start.
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;
constexpr double kTau = 2 * std::numbers::pi;

// Four parabolas that meet at their ends. The first reaches 1 at t = 1 / 2.75, and the second dips
// to 0.75 at t = 1.5 / 2.75 before returning to 1.
double out_bounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
  if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
  return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

double out_elastic(double t) {
  // The ends are returned exactly, since the decaying sine would still be about 0.0005 above 1 at
  // t = 1.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (kTau / 3)) + 1;
}

// Not in_out(in_elastic): the standard in-out elastic swings with a longer period.
double in_out_elastic(double t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  constexpr double period = kTau / 4.5;
  if (t < 0.5) return -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * period)) / 2;
  return std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * period) / 2 + 1;
}

// The second half mirrors the first: with in_quad, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
double in_out(double (*in)(double), double t) {
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double in_quad(double t) {
  return t * t;
}
double in_quint(double t) {
  return t * t * t * t * t;
}
double in_back(double t) {
  return (kBack + 1) * t * t * t - kBack * t * t;
}
double in_elastic(double t) {
  return 1 - out_elastic(1 - t);
}
double in_bounce(double t) {
  return 1 - out_bounce(1 - t);
}

double in_out_back(double t) {
  if (t < 0.5) return (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
  // Here u runs from -1 to 0, and both halves give 0.5 at the middle.
  const double u = 2 * t - 2;
  return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

}  // namespace

double ease(Easing curve, double t) {
  switch (curve) {
    case Easing::linear:
      return t;
    case Easing::in_quad:
      return in_quad(t);
    case Easing::out_quad:
      return 1 - in_quad(1 - t);
    case Easing::in_out_quad:
      return in_out(in_quad, t);
    case Easing::in_quint:
      return in_quint(t);
    case Easing::out_quint:
      return 1 - in_quint(1 - t);
    case Easing::in_out_quint:
      return in_out(in_quint, t);
    case Easing::in_back:
      return in_back(t);
    case Easing::out_back:
      return 1 - in_back(1 - t);
    case Easing::in_out_back:
      return in_out_back(t);
    case Easing::in_elastic:
      return in_elastic(t);
    case Easing::out_elastic:
      return out_elastic(t);
    case Easing::in_out_elastic:
      return in_out_elastic(t);
    case Easing::in_bounce:
      return in_bounce(t);
    case Easing::out_bounce:
      return out_bounce(t);
    case Easing::in_out_bounce:
      return in_out(in_bounce, t);
  }
  // Reached only for a value that is not one of the enumerators, which is treated as linear.
  return t;
}

}  // namespace bonbonia
