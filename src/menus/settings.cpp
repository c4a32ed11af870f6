/*
 * Places the level's settings button and opens or closes a fan of four buttons around it. The
 * timer set at creation asks the advert code for a placement, which supplies pos and sometimes a
 * new position. From then on a release or Escape toggles the fan, and is_shown decides which way.
 */
#include "menus/settings.h"

#include <array>

#include "core/sprites.h"
#include "menus/music_switch.h"
#include "menus/quit.h"
#include "menus/restart.h"
#include "menus/sound_switch.h"
#include "services/adverts.h"

namespace bonbonia {
namespace {

constexpr int kPlaceAfter = 2;  // when the start panel's advert decision runs

struct Offset {
  double x;
  double y;
};

// Where each fan button goes from the settings button, per `pos`: restart, quit, music, sound.
constexpr std::array<std::array<Offset, 4>, 3> kFan{{
    {{{200, 0}, {168, 88}, {90, 135}, {0, 155}}},
    {{{-200, 0}, {-168, 88}, {-90, 135}, {0, 155}}},
    {{{200, 0}, {165, -90}, {0, -200}, {90, -155}}},
}};

}  // namespace

void Settings::on_create() {
  set_sprite(&sprites::settings);
  frame = 0;
  depth = -300;
  set_timer(place, kPlaceAfter);
}

void Settings::on_timer(int timer) {
  if (timer != place) return;
  const auto placement = show_start_level_ads(game());
  // Without a placement pos stays at -99, so the fan never opens.
  if (!placement) return;
  if (placement->moves) {
    x = placement->x;
    y = placement->y;
  }
  pos = placement->pos;
}

void Settings::on_release() {
  if (is_shown == 0) {
    open_fan();
  } else {
    close_fan();
  }
}

void Settings::on_key(InputEvent::Key key) {
  if (key == InputEvent::Key::escape) on_release();
}

void Settings::open_fan() {
  // Also keeps the index inside kFan: a release before placement changes nothing, not even
  // is_shown. With pos 1 and x 600, Restart goes to 400.
  if (pos < 0 || pos > 2) return;
  is_shown = 1;
  const auto& at = kFan[pos];
  Game& g = game();
  spawn<Restart>(g, x + at[0].x, y + at[0].y);
  spawn<Quit>(g, x + at[1].x, y + at[1].y);
  spawn<MusicSwitch>(g, x + at[2].x, y + at[2].y);
  spawn<SoundSwitch>(g, x + at[3].x, y + at[3].y);
}

void Settings::close_fan() {
  is_shown = 0;
  for (KindId kind : {kind_restart, kind_quit, kind_music, kind_sound}) {
    // The cast is unchecked, so each kind listed above must derive from SetMaster.
    scene().each(kind, [](Entity& e) { static_cast<SetMaster&>(e).fold(); });
  }
}

void Settings::report_fields(FieldReport& out) const {
  out.field("pos", pos);
  out.field("is_shown", is_shown);
}

FocusPlace Settings::focus_place() const {
  if (!visible) return {};
  return {kSceneLayer, false};
}

}  // namespace bonbonia
