/*
 * Shares a text about the player's level on release, then pays the bonus through a timer. trigger
 * blocks further releases from the moment of use, and only the unlock timer, set on the menu
 * alone, clears it.
 */
#include "services/share_button.h"

#include <string>

#include "services/build_settings.h"
#include "services/coin_bonus.h"

namespace bonbonia {
namespace {

constexpr int kReady = 0;
constexpr int kUsed = 1;
constexpr int kMenuLockFrames = 3000;
constexpr int kPayAfter = 30;
constexpr int kBonus = 2;

}  // namespace

void ShareButton::on_create() {
  set_sprite(&picture_);
  depth = -110;
  frame = kReady;
}

// The menu's buttons unlock again after a while; an end panel's work once.
void ShareButton::on_release() {
  if (trigger != 0) return;
  trigger = 1;
  frame = kUsed;
  // The scene decides both text and lock: the menu quotes gs().level and unlocks later, any other
  // scene quotes gs().current_level and sets no unlock.
  const bool menu = game().scene_name() == "menu_room";
  std::string text(build_settings::kMakerMention);
  if (menu) {
    set_timer(unlock, kMenuLockFrames);
    text += " I am on Level " + std::to_string(gs().level) + " of Bonbonia. Can you beat me?";
  } else {
    text += " I just completed Level " + std::to_string(gs().current_level) + " of Bonbonia.";
  }
  game().services.share(text, build_settings::kStoreLink, activity_);
  give_bonus = kBonus;
  // 30 frames is far short of the 3000 of the menu lock, so give_bonus is paid and zeroed before
  // another release can set it.
  set_timer(pay, kPayAfter);
}

void ShareButton::on_timer(int timer) {
  if (timer == pay) {
    tweeted_so_give_me_a_bonus(game(), give_bonus);
    give_bonus = 0;
  } else if (timer == unlock) {
    trigger = 0;
    frame = kReady;
  }
}

void ShareButton::report_fields(FieldReport& out) const {
  out.field("trigger", trigger);
  out.field("give_bonus", give_bonus);
}

FocusPlace ShareButton::focus_place() const {
  // On the end panel in a level, among the menu's own buttons elsewhere.
  if (!visible) return {};
  return {game().scene_name() == "level1_room" ? kPanelLayer : kSceneLayer, false};
}

}  // namespace bonbonia
