#include "services/share_button.h"

#include <string>

namespace bonbonia {
namespace {

// Settings of the build: the maker's account mention and the game's store page.
constexpr const char* kMakerMention = "@BonboniaGame";
constexpr const char* kStoreLink = "https://bonbonia.example/store";

constexpr int kReady = 0;
constexpr int kUsed = 1;

}  // namespace

void share_button::on_create() {
  set_sprite(&picture_);
  depth = -110;
  frame = kReady;
}

void share_button::on_release() {
  if (trigger != 0) return;
  trigger = 1;
  frame = kUsed;
  const std::string text = std::string(kMakerMention) + " I just completed Level " +
                           std::to_string(gs().current_level) + " of Bonbonia.";
  game().services.share(text, kStoreLink, activity_);
}

void share_button::report_fields(FieldReport& out) const {
  out.field("trigger", trigger);
  out.field("give_bonus", give_bonus);
}

}  // namespace bonbonia
