#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// A help bubble of the main menu, hidden until the star counter (iam 0) or the coin counter
// (iam 1) asks for it; then it shows for three seconds.
class MainHelp : public GameEntity {
 public:
  explicit MainHelp(int iam) : GameEntity(kind_MainHelp), iam(iam) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  void show();

  int iam;  // 0 stars, 1 coins
};

// Shows the menu's bubble `iam`, if the scene has it: the counters' release.
void show_main_help(Game& game, int iam);

}  // namespace bonbonia
