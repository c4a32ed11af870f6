/*
 * Runs the main menu's title as two instances of one class, a header and the banner it spawns. The
 * banner drops at frame 30, well before the first pulse at 160, and both then pulse on their own
 * timers.
 */
#include "menus/main_header.h"

#include "core/sprites.h"
#include "menus/menu_motion.h"

namespace bonbonia {
namespace {

constexpr int kBannerDropAfter = 30;
constexpr int kFirstPulse = 160;

constexpr PulseTimers kPulse{.out = MainHeader::pulse, .back = MainHeader::pulse_end, .hold = 40};

}  // namespace

void MainHeader::on_create() {
  set_sprite(&sprites::main_header);
  frame = picture;
  if (picture == 0) {
    depth = -10;
    spawn<MainHeader>(game(), x, y, 1);
  } else {
    depth = -5;  // drops out from behind the header
    set_timer(drop, kBannerDropAfter);
  }
  set_timer(pulse, kFirstPulse);
}

void MainHeader::on_timer(int timer) {
  if (timer == drop) {
    drop_banner(*this);
    return;
  }
  // Each instance draws its own gap: out at 160, back at 200, out again no sooner than 520.
  pulse_beat(*this, timer, kPulse, [this] { return 320 + game().random().range(0, 100); });
}

void MainHeader::report_fields(FieldReport& out) const {
  out.field("picture", picture);
}

}  // namespace bonbonia
