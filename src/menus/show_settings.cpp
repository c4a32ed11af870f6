/*
 * Runs the menu's cog, which fades the music out when made, turns once for a while and drops the
 * settings panel on release. As long as a panel exists, further releases are ignored and the cog
 * offers no focus place.
 */
#include "menus/show_settings.h"

#include "core/sprites.h"
#include "menus/show_settings_select.h"
#include "services/music.h"

namespace bonbonia {
namespace {

constexpr int kTurnAfter = 60;
constexpr int kTurnFrames = 120;
constexpr double kTurnSpeed = 0.35;

}  // namespace

void ShowSettings::on_create() {
  set_sprite(&sprites::show_settings);
  depth = -20;
  fade_music_out(game());
  set_timer(turn, kTurnAfter);
}

void ShowSettings::on_timer(int timer) {
  if (timer == turn) {
    anim_speed = kTurnSpeed;
    // The two timers chain: turning starts at 60 and ends at 180.
    set_timer(stop_turning, kTurnFrames);
  } else if (timer == stop_turning) {
    anim_speed = 0;
    frame = 0;
  }
}

void ShowSettings::on_release() {
  if (scene().count(kind_show_settings_select) > 0) return;
  spawn<ShowSettingsSelect>(game(), kCanvasWidth / 2, -200);
}

FocusPlace ShowSettings::focus_place() const {
  if (!visible || scene().count(kind_show_settings_select) > 0) return {};
  return {kSceneLayer, false};
}

}  // namespace bonbonia
