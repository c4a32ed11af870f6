#pragma once

#include "core/game_entity.h"

namespace bonbonia {

inline constexpr double kAchievmentsAbove = 40;  // above the panel's position

// `achievments`: the settings panel's on/off switch for the online game service; it rides with the
// panel.
class Achievements : public GameEntity {
 public:
  explicit Achievements(EntityId owner) : GameEntity(kind_achievements), panel(owner) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_release() override;
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  EntityId panel;  // its showsettings_select
};

}  // namespace bonbonia
