/*
 * Takes the player from the end panel to the next scene. A release counts only while the button
 * shows, the panel lets go and no scored coins remain; it starts the act_now timer, and when that
 * fires act() picks the scene. LvlOver steers the outcome from outside by writing msg_txt and
 * clickable_next.
 */
#include "level/end_of_level_button.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "level/lvl_over.h"
#include "services/adverts.h"

namespace bonbonia {
namespace {

constexpr int kActAfter = 1;
constexpr int kActAfterAdvert = 120;

}  // namespace

void EndOfLevelButton::on_create() {
  set_sprite(&sprites::end_of_level_button);
  depth = -110;
  visible = false;
}

void EndOfLevelButton::on_step() {
  visible = gs().setup == 1;
}

// Until the panel has compared and saved a won attempt, leaving would lose it; a lost one saves
// nothing, so its Retry needs no wait.
bool EndOfLevelButton::may_leave() const {
  const auto* p = scene().find_as<LvlOver>(panel);
  return p && (p->failed == 1 || p->results_in == 1);
}

void EndOfLevelButton::on_release() {
  if (!visible || !may_leave()) return;
  const int okay = okay_to_show_advert_in_level(game());
  // The coins for new stars must land (and be saved) first.
  if (scene().count(kind_coin_scored) > 0) return;
  // The scene change waits 1 frame, or 120 once an interstitial has been requested, which takes a
  // phone, a ready advert, a Continue caption and okay at 1.
  int wait = kActAfter;
  if (on_a_phone(game()) && game().services.interstitial_status() == "ready" && continues() &&
      okay == 1) {
    game().services.show_interstitial();
    wait = kActAfterAdvert;
  }
  set_timer(act_now, wait);
}

void EndOfLevelButton::on_timer(int timer) {
  if (timer == act_now) act();
}

void EndOfLevelButton::act() {
  GameState& s = gs();
  if (okay_to_show_advert_in_level(game()) == 1 && continues()) {
    show_my_banner(game(), "bottom-middle", "interstitial");
  }
  // Tested before continues(), since a button that opens the map also reads Continue. Both step
  // current_level, say 16 to 17; Retry leaves it, so level1_room opens on the same number.
  if (clickable_next == "level") {
    ++s.current_level;
    game().goto_scene("levelselectroom");
  } else if (continues()) {
    ++s.current_level;
    game().goto_scene("level1_room");
  } else {
    game().goto_scene("level1_room");
  }
}

void EndOfLevelButton::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  canvas.text(msg_txt, x, y, TextStyle{font_small, kBlack, HAlign::centre, VAlign::middle});
}

void EndOfLevelButton::report_fields(FieldReport& out) const {
  out.field("msg_txt", msg_txt);
  out.field("clickable_next", clickable_next);
  out.field("panel", panel);
}

FocusPlace EndOfLevelButton::focus_place() const {
  if (!visible) return {};
  return {kPanelLayer, true};
}

}  // namespace bonbonia
