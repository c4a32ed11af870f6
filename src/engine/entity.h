#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/box.h"
#include "engine/canvas.h"
#include "engine/colour.h"
#include "engine/input_event.h"
#include "engine/reused_storage.h"
#include "engine/sprite_sheet.h"

namespace bonbonia {

class CellIndex;
class World;

using EntityId = int;
using KindId = int;

// "No entity" for a reference field.
inline constexpr EntityId kNoEntity = -4;
inline constexpr int kTimerCount = 12;

// A straight two-point path followed at a fixed speed.
struct PathState {
  bool active = false;  // following a path now
  double x0 = 0;        // start point
  double y0 = 0;
  double x1 = 0;  // end point
  double y1 = 0;
  double speed = 0;      // units per frame along the path
  double length = 0;     // distance from start to end
  double travelled = 0;  // distance covered so far
  int64_t started = 0;   // frame it was started in; it moves from the next frame on
};

// Where an entity lists its own named fields, for the scenario dump.
class FieldReport {
 public:
  virtual ~FieldReport() = default;
  virtual void field(const char* name, double value) = 0;
  virtual void field(const char* name, std::string_view value) = 0;
};

// Where the keyboard's and a game controller's focus may stand on an entity now: `layer` -1 when
// it cannot take it (hidden, held off by a panel); a panel's buttons stand in a layer above the
// scene's own, so that the focus is on the panel while it is up. `first`: where the focus goes
// when it comes to the layer.
struct FocusPlace {
  int layer = -1;
  bool first = false;
};

// Base of everything in a scene. A type overrides the handlers it needs; the world calls them in
// the fixed frame order (see world.h).
class Entity {
 public:
  explicit Entity(KindId kind) : kind_(kind) {}
  virtual ~Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // Entities come and go all through play: their memory is reused (see reused_storage.h).
  static void* operator new(std::size_t size) { return take_reused_storage(size); }
  static void operator delete(void* block, std::size_t size) {
    give_back_reused_storage(block, size);
  }

  virtual void on_create() {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_timer(int timer) { (void)timer; }
  virtual void on_press() {}
  virtual void on_release() {}
  virtual void on_right_release() {}
  virtual void on_release_anywhere() {}
  virtual void on_pointer_enter() {}
  virtual void on_pointer_leave() {}
  virtual void on_key(InputEvent::Key key) { (void)key; }
  virtual void on_overlap(Entity& other) { (void)other; }
  virtual void on_path_end() {}
  virtual void on_animation_end() {}
  virtual void on_remove() {}
  virtual void on_outside_scene() {}
  // Must not change game state: headless runs draw only the frames they save.
  virtual void on_draw(Canvas& canvas);
  // Lists the type's own named fields (not the shared ones above) by their names.
  virtual void report_fields(FieldReport& out) const { (void)out; }

  // The keyboard and a game controller reach what a pointer could press (see FocusPlace).
  virtual FocusPlace focus_place() const { return {}; }
  // Return (or A) on the focused entity: what a pointer's press and release on it would do.
  virtual void press_by_key() {
    on_press();
    on_release();
  }
  // A key for the focused entity itself before the focus acts on it (the board moves its own
  // focus over its cells); true when taken.
  virtual bool take_focus_key(InputEvent::Key key) {
    (void)key;
    return false;
  }
  // Where the focus ring goes around it.
  virtual Box focus_box() const { return box(); }
  // It draws the ring itself (the board, on its focused cell).
  virtual bool draws_own_focus() const { return false; }

  EntityId id() const { return id_; }
  KindId kind() const { return kind_; }
  bool alive() const { return !removed_; }
  World& world() const { return *world_; }

  // Uses the sheet's frame size and origin as the collision box.
  void set_sprite(const SpriteSheet* sheet);
  const SpriteSheet* sprite() const { return sprite_; }
  void set_box(double width, double height, double origin_x, double origin_y);
  // Inline: the scene's point and overlap queries take it for every entity of a kind.
  Box box() const {
    return Box{x - box_ox_, y - box_oy_, x - box_ox_ + box_w_, y - box_oy_ + box_h_};
  }

  // Fires timer `n` `frames` frames from now (1 = next frame); 0 or less switches it off.
  void set_timer(int n, int frames);
  // Frames left before timer `n` fires, or -1 when it is off.
  int timer_left(int n) const;

  // Moves the reference point. The engine moves every entity through here, and an entity of a
  // kind looked up by cell (Scene::index_by_cell) must only ever be moved through here: the
  // lookup follows it this way. Inline: the motion phase moves every entity every frame.
  void move_to(double to_x, double to_y) {
    const bool moved = to_x != x || to_y != y;
    x = to_x;
    y = to_y;
    if (moved && filed_in_) file_again();
  }

  // Starts a straight path from the current position to (x, y).
  void start_path(double x, double y, double speed);
  void stop_path() { path_.active = false; }
  const PathState& path() const { return path_; }

  double x = 0;  // reference point (see move_to)
  double y = 0;
  int depth = 0;              // higher is drawn first (further back)
  bool visible = true;        // drawn at all
  double frame = 0;           // animation frame of the sprite
  double anim_speed = 0;      // frames advanced per game frame
  double xscale = 1;          // drawing scale across
  double yscale = 1;          // drawing scale down
  double angle = 0;           // drawing angle, degrees counter-clockwise
  Colour tint = kWhite;       // drawing tint
  double alpha = 1;           // drawing opacity
  double hspeed = 0;          // units per frame across
  double vspeed = 0;          // units per frame down
  double gravity = 0;         // added to vspeed every frame
  bool persistent = false;    // survives a scene change
  bool hover_events = false;  // receives pointer enter / leave
  // Kinds whose overlaps call on_overlap.
  ReusedVector<KindId> overlap_kinds;

 private:
  friend class Scene;
  friend class CellIndex;
  friend class World;

  void advance_path();
  void file_again();

  EntityId id_ = 0;
  KindId kind_;
  World* world_ = nullptr;
  bool removed_ = false;
  bool pointer_inside_ = false;
  const SpriteSheet* sprite_ = nullptr;
  double box_w_ = 0, box_h_ = 0, box_ox_ = 0, box_oy_ = 0;
  std::array<int64_t, kTimerCount> timer_at_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  PathState path_;
  // Where a cell lookup has it filed (see cell_index.h).
  CellIndex* filed_in_ = nullptr;
  int filed_list_ = 0;
  Entity* filed_prev_ = nullptr;
  Entity* filed_next_ = nullptr;
};

}  // namespace bonbonia
