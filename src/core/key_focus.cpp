/*
 * Moves and draws the keyboard and controller focus. The entities that can take it are found
 * afresh by a scan of the scene, and only the highest layer present takes part, so an open panel
 * shuts out the buttons below it. game.focus.on is a remembered id that may have gone stale:
 * focus_target settles which entity counts without storing it, and take_focus_key stores the
 * answer before it acts on the key.
 */
#include "core/key_focus.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/game.h"

namespace bonbonia {
namespace {

using Key = InputEvent::Key;

constexpr double kRowHeight = 60;  // centres this close in height read as one row
constexpr double kRingOut = 6;     // how far the ring stands out of the box
constexpr double kRingThick = 6;

struct Centre {
  double x = 0;
  double y = 0;
};

Centre centre_of(const Entity& e) {
  const Box b = e.focus_box();
  return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

// Reading order: rows from the top, then from the left.
std::pair<double, double> reading_key(const Entity& e) {
  const Centre c = centre_of(e);
  // Rows are fixed bands counted from height 0: centres at 130 and 170 both fall in band 2 and are
  // ordered by x, while one at 110 is in band 1 and comes before them.
  return {std::floor(c.y / kRowHeight), c.x};
}

template <typename F>
void each_focusable(const Game& game, F&& f) {
  const Scene& scene = game.scene();
  for (const auto& owned : scene.entities()) {
    Entity* e = owned.get();
    if (!scene.live(e)) continue;
    if (const FocusPlace place = e->focus_place(); place.layer >= 0) f(*e, place);
  }
}

int top_layer(const Game& game) {
  // Negative layers are filtered out by the scan, so -1 is free to mean that nothing can take the
  // focus.
  int top = -1;
  each_focusable(game, [&](Entity&, FocusPlace place) { top = std::max(top, place.layer); });
  return top;
}

Entity* first_of_layer(const Game& game, int layer) {
  Entity* best = nullptr;
  bool best_first = false;
  each_focusable(game, [&](Entity& e, FocusPlace place) {
    if (place.layer != layer) return;
    // An entity marked first beats an unmarked one wherever it stands; reading order decides only
    // between two of the same mark. The test of `best` comes first because reading_key
    // dereferences it.
    if (!best || (place.first && !best_first) ||
        (place.first == best_first && reading_key(e) < reading_key(*best))) {
      best = &e;
      best_first = place.first;
    }
  });
  return best;
}

// The next in reading order after `from` in its layer, round to the first.
Entity* next_in_reading_order(const Game& game, const Entity& from, int layer) {
  Entity* next = nullptr;
  Entity* first = nullptr;
  const auto key = reading_key(from);
  each_focusable(game, [&](Entity& e, FocusPlace place) {
    if (place.layer != layer || &e == &from) return;
    const auto k = reading_key(e);
    if (!first || k < reading_key(*first)) first = &e;
    if (k > key && (!next || k < reading_key(*next))) next = &e;
  });
  // Past the last entity this wraps to the first; it is null when `from` is alone in its layer.
  return next ? next : first;
}

// The nearest in the arrow's direction, counting a step aside twice: none past the edge.
Entity* nearest_toward(const Game& game, const Entity& from, int layer, Key arrow) {
  const Centre at = centre_of(from);
  const double ax = arrow == Key::right ? 1 : arrow == Key::left ? -1 : 0;
  const double ay = arrow == Key::down ? 1 : arrow == Key::up ? -1 : 0;
  Entity* best = nullptr;
  double best_score = std::numeric_limits<double>::max();
  each_focusable(game, [&](Entity& e, FocusPlace place) {
    if (place.layer != layer || &e == &from) return;
    const Centre c = centre_of(e);
    const double dx = c.x - at.x, dy = c.y - at.y;
    const double ahead = dx * ax + dy * ay;
    if (ahead < 1) return;
    // For the right arrow, an entity 100 ahead and 30 aside scores 100 + 2 * 30 = 160, so one 150
    // straight ahead wins.
    const double score = ahead + 2 * std::abs(dx * ay - dy * ax);
    if (score < best_score) {
      best = &e;
      best_score = score;
    }
  });
  return best;
}

bool is_arrow(Key key) {
  return key == Key::left || key == Key::right || key == Key::up || key == Key::down;
}

}  // namespace

Entity* focus_target(const Game& game) {
  const int top = top_layer(game);
  if (top < 0) return nullptr;
  Entity* on = game.scene().find(game.focus.on);
  if (on && game.scene().live(on) && on->focus_place().layer == top) return on;
  return first_of_layer(game, top);
}

bool take_focus_key(Game& game, Key key) {
  Entity* target = focus_target(game);
  if (!target) return false;
  game.focus.on = target->id();
  // The focused entity is offered the key before the general rules, so it can use the arrows
  // itself and keep the focus.
  if (target->take_focus_key(key)) return true;
  const int layer = target->focus_place().layer;
  if (key == Key::tab || is_arrow(key)) {
    Entity* to = key == Key::tab ? next_in_reading_order(game, *target, layer)
                                 : nearest_toward(game, *target, layer, key);
    if (to) game.focus.on = to->id();
    // Taken even when there is nowhere to go, so an arrow at the edge does not fall through to
    // another use.
    return true;
  }
  if (key == Key::enter || key == Key::space) {
    target->press_by_key();
    return true;
  }
  return false;
}

void draw_ring(Canvas& canvas, const Box& around, Colour colour, double thick) {
  // With `thick` at 6 the dark outer edge lies 12 units outside the box, the coloured outlines 11
  // down to 6, and the dark inner edge 5. Each radius shrinks with its inset, which keeps the
  // corners parallel.
  const double out = kRingOut + thick;
  Box b{around.left - out, around.top - out, around.right + out, around.bottom + out};
  const double radius = std::min(b.right - b.left, b.bottom - b.top) / 4;
  // A dark edge outside and in, so that the ring reads on the pale panels and the dark cells.
  canvas.round_rect(b.left, b.top, b.right, b.bottom, radius, kFocusEdge, true);
  for (int n = 1; n <= thick; ++n) {
    canvas.round_rect(b.left + n, b.top + n, b.right - n, b.bottom - n, radius - n, colour, true);
  }
  const double in = thick + 1;
  canvas.round_rect(b.left + in, b.top + in, b.right - in, b.bottom - in, radius - in, kFocusEdge,
                    true);
}

void draw_focus_ring(const Game& game, Canvas& canvas) {
  if (!game.keys_in_use() || game.paused()) return;
  // Asking focus_target rather than reading focus.on shows the ring where the next key will act,
  // even before any key has stored a focus.
  const Entity* target = focus_target(game);
  // The board draws its own ring, on its cell.
  if (!target || target->draws_own_focus() || !target->visible) return;
  draw_ring(canvas, target->focus_box(), kFocusGold, kRingThick);
}

}  // namespace bonbonia
