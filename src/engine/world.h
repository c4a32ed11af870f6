#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input_event.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/tweens.h"

namespace bonbonia {

inline constexpr double kCanvasWidth = 720;
inline constexpr double kCanvasHeight = 1280;

// Runs the frames of one game. The order within a frame is fixed, and everything is counted in
// frames, so a run depends only on its seed and its inputs:
//   timers (entities in creation order, timers 0..11) -> pointer events -> per-frame handlers ->
//   tweens -> motion and paths (end-of-path handlers) -> overlaps -> end-of-frame handlers ->
//   animation (end-of-animation handlers) -> leaving-the-scene check -> draw (higher depth
//   first, ties in creation order) -> removed entities freed -> a requested scene change (the
//   game's last word on the old scene, then the new one built).
// Entities created during a phase get that phase's handler from the next frame on.
//
// A pause comes between two frames: an input event that pauses (the game says which) stops the
// frames before the next one starts, with the events that came before it kept for that frame.
// While paused no frame runs, not even its frame count: the events go to the game's pause
// instead, until one of them ends it; what came after that waits for the next frame, which is
// the one the pause came before.
//
// Timers are not polled: setting one files the entity under the frame it falls due on, in a
// queue ordered by frame. A frame takes the entities whose frame has come, adds those still
// waiting for their switched-off kind to come back on, and visits them in creation order (ids
// grow with creation), each one's due timers 0..11 — the order of visiting every entity.
// Entries are not withdrawn: a timer reset or switched off leaves its old entry behind, and the
// entity's own timers decide, when the entry comes up, whether anything is due. Once the queue
// has doubled, the stale entries are dropped (a visit they would bring fires nothing), so a timer
// re-armed every frame far ahead keeps it bounded. A timer set
// while timers fire is due on a later frame, so it never fires in the frame that set it. An
// entity that is removed is dropped when its entry comes up; one whose kind is switched off
// (before or while its timers fire) waits, timers kept, until the kind is back on.
class World {
 public:
  explicit World(int kind_count, uint32_t seed);
  virtual ~World() = default;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // One whole frame; `canvas` may be null to skip drawing.
  void run_frame(Canvas* canvas);

  // Draws the current scene without advancing (a screenshot of the last frame).
  void draw(Canvas& canvas);

  // Queued input is handled by the next frame. Suspend and resume act at once: while
  // suspended no frame runs, so they could not wait for one.
  void push_input(const InputEvent& event);
  bool suspended() const { return suspended_; }
  bool paused() const { return paused_; }
  // Ends the pause: the next run_frame runs the frame the pause came before.
  void end_pause();

  // The change happens at the end of the current frame (or of the next one, outside a frame).
  void goto_scene(const std::string& name) { pending_scene_ = name; }
  // Enters the requested scene now; only outside a frame (a game entering its first scene, a
  // way out of the pause).
  void enter_scene_now() { change_scene_if_asked(); }
  const std::string& scene_name() const { return scene_name_; }

  Scene& scene() { return scene_; }
  const Scene& scene() const { return scene_; }
  Tweens& tweens() { return tweens_; }
  Random& random() { return random_; }

  // Frames since launch; during a frame, the number of that frame.
  int64_t frame() const { return frame_; }
  // Frames since the current scene started.
  int64_t scene_frame() const { return scene_frame_; }

  double pointer_x() const { return pointer_x_; }
  double pointer_y() const { return pointer_y_; }
  // The last input was a key or a controller button, not the pointer: focus rings show.
  bool keys_in_use() const { return keys_in_use_; }
  // Where the pointer last went down (a tap is a release close to it).
  double press_x() const { return press_x_; }
  double press_y() const { return press_y_; }

  // Entries waiting in the timer queue, stale ones included.
  size_t timer_entries() const { return timer_queue_.size(); }

 protected:
  // Creates the entities of a newly entered scene.
  virtual void build_scene(const std::string& name) = 0;
  // The current scene is about to go, its entities still all there.
  virtual void on_scene_leaving() {}
  // At the start of every frame, before the timers: outside answers come in here.
  virtual void on_frame_start() {}
  // The platform sent the game away (true) or brought it back (false).
  virtual void on_suspend(bool suspended) { (void)suspended; }
  // Called for every key (and controller button) before the entities see it; true when the
  // game took it, and the entities do not see it.
  virtual bool on_key(InputEvent::Key key) {
    (void)key;
    return false;
  }
  // Whether an event pauses the frames (see above).
  virtual bool pauses(const InputEvent& event) const {
    (void)event;
    return false;
  }
  // The frames pause (true) or go on again (false).
  virtual void on_pause(bool paused) { (void)paused; }
  // An event that arrived while paused.
  virtual void on_paused_input(const InputEvent& event) { (void)event; }
  // Drawn over the scene, after every entity.
  virtual void draw_over(Canvas& canvas) { (void)canvas; }
  // Background colour under everything.
  virtual Colour background() const { return kBlack; }

 private:
  friend class Entity;

  // A timer of the entity falls due on `frame`.
  void schedule_timer(const Entity& entity, int64_t frame);
  // Drops the entries of removed entities and of timers set again or switched off.
  void drop_stale_timers();
  // While paused, hands the waiting events to the pause; true when no frame is to run.
  bool held_by_pause();
  void fire_timers();
  // Whether the entity still has a timer due by now.
  bool has_due_timer(const Entity& e) const;
  void handle_input();
  void handle_pointer(const InputEvent& event, size_t n);
  void update_hover(size_t n);
  void move_entities();
  void check_overlaps();
  void animate();
  void check_outside();
  void change_scene_if_asked();

  Scene scene_;
  Tweens tweens_;
  Random random_;
  std::vector<InputEvent> input_;
  std::vector<InputEvent> handling_;
  std::vector<Entity*> draw_order_;
  // (frame it falls due, entity) for every timer set: a heap, the earliest frame on top.
  using TimerEntry = std::pair<int64_t, EntityId>;
  std::vector<TimerEntry> timer_queue_;
  size_t drop_stale_at_;                  // queue size that has stale entries dropped
  std::vector<EntityId> timers_due_;      // this frame's, in creation order
  std::vector<EntityId> timers_waiting_;  // due, but their kind is switched off
  std::string scene_name_;
  std::string pending_scene_;
  int64_t frame_ = 0;
  int64_t scene_frame_ = 0;
  double pointer_x_ = -1;
  double pointer_y_ = -1;
  double press_x_ = -1;
  double press_y_ = -1;
  bool suspended_ = false;
  bool paused_ = false;
  bool keys_in_use_ = false;
  size_t kept_for_next_frame_ = 0;  // while paused, the events that came before the pause
};

}  // namespace bonbonia
