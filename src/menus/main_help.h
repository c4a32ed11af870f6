#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// A help bubble of the main menu, hidden until a release on the star counter (iam 0) or the
// coin counter (iam 1); then it shows for three seconds.
class MainHelp : public GameEntity {
 public:
  explicit MainHelp(int counter) : GameEntity(kind_main_help), iam(counter) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_release_anywhere() override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { start_showing = 0, hide = 1 };

  void show();

  int iam;  // 0 stars, 1 coins
};

}  // namespace bonbonia
