#pragma once

#include <string>

#include "core/game_entity.h"

namespace bonbonia {

// `EndoflevelButton`: the end panel's way on: "Continue" to the next level (or to the city map
// after a city unlock), "Retry" to the same level. It acts a frame after its release, or after an
// advert.
class EndOfLevelButton : public GameEntity {
 public:
  explicit EndOfLevelButton(EntityId owner) : GameEntity(kind_end_of_level_button), panel(owner) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_step() override;
  void on_release() override;
  void on_timer(int timer) override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { act_now = 0 };

  std::string msg_txt = "Continue";  // caption: "Continue" or "Retry"
  std::string clickable_next;        // "level" after a city unlock: Continue opens the map
  EntityId panel;                    // its lvl_over

 private:
  bool continues() const { return msg_txt == "Continue"; }
  bool may_leave() const;
  void act();
};

}  // namespace bonbonia
