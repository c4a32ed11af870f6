#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `showsettings_select`: the main menu's settings panel: slides down with the game-service switch
// on it, gets its close button once it has landed, and removes itself (and the switch) on its way
// back up.
class ShowSettingsSelect : public GameEntity {
 public:
  ShowSettingsSelect() : GameEntity(kind_show_settings_select) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_key(InputEvent::Key key) override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { look_for_landing = 0 };

  // Sends the panel back up and signs in or out if the switch was changed. Once.
  void close();

  int previous_GGS = 0;            // GGS_enabled when the panel opened
  EntityId switch_id = kNoEntity;  // its achievments switch
  EntityId close_id = kNoEntity;   // its closesettings, once made
  int drop_tween = 0;              // the slide down
  int closing = 0;                 // on its way back up
};

// True while a settings panel exists and shows: the menu's buttons ignore the pointer then.
bool settings_panel_up(const Game& game);

}  // namespace bonbonia
