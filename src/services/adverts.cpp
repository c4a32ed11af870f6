/*
 * Decides from the game state when banners and interstitials are wanted and passes the requests to
 * the game's services. Developer mode stops them all except removal. An interstitial takes two
 * steps: prepare_interstitial asks for the load, and a later show_my_banner shows it if its status
 * is "ready" by then.
 */
#include "services/adverts.h"

#include "core/game.h"

namespace bonbonia {
namespace {

constexpr int kFirstAdvertLevel = 4;
constexpr int kLastEvenOnlyLevel = 40;

bool developer_mode(const Game& game) {
  return game.state.debugmode == 1;
}

bool has_bombs_or_crates(const GameState& s) {
  return s.level_max_bomb_blocks > 0 || s.level_max_crates > 0;
}

bool has_both_limits(const GameState& s) {
  return s.level_time > 0 && s.level_moves > 0;
}

void add_and_place_banner(Game& game, std::string_view position) {
  Services& services = game.services;
  services.add_banner(game.state.bannerId, kBannerSize);
  const double w = services.banner_width(), h = services.banner_height();
  // Centres the banner: width 320 on a display of 1080 gives 540 - 160 = 380. When the banner has
  // loaded, ControlAdverts::on_answer places it again, at the bottom centre.
  const double middle = services.display_width() / 2 - w / 2;
  if (position == "top-left") {
    services.move_banner(0, 0);
  } else if (position == "top-middle") {
    services.move_banner(middle, 0);
  } else if (position == "bottom-middle") {
    services.move_banner(middle, services.display_height() - h);
  }
}

}  // namespace

bool on_a_phone(const Game& game) {
  const PlatformKind p = game.services.platform();
  return p == PlatformKind::ios || p == PlatformKind::android;
}

void show_my_banner(Game& game, std::string_view position, std::string_view type) {
  if (developer_mode(game)) return;
  if (type == "banner") {
    add_and_place_banner(game, position);
  } else if (game.services.interstitial_status() == "ready") {
    game.services.show_interstitial();
  }
}

void remove_my_banner(Game& game) {
  game.services.remove_banner();
}

void prepare_interstitial(Game& game) {
  if (!developer_mode(game) && on_a_phone(game)) game.services.load_interstitial();
}

int okay_to_show_advert_in_level(Game& game) {
  const GameState& s = game.state;
  if (developer_mode(game)) return 0;
  const int level = s.current_level;
  // Of the draws 0, 1 and 2, only 0 means no advert.
  if (level > kLastEvenOnlyLevel) return game.random().range(0, 2) != 0 ? 1 : 0;
  // Level 4 gives 1, level 5 gives 0 and level 40 gives 1; levels below 4 fall through to 0.
  if (level >= kFirstAdvertLevel) return level % 2 == 0 ? 1 : 0;
  return 0;
}

std::optional<SettingsPlacement> show_start_level_ads(Game& game) {
  if (developer_mode(game)) return std::nullopt;
  const GameState& s = game.state;
  const bool extras = has_bombs_or_crates(s);
  if (!extras) show_my_banner(game, "bottom-middle", "banner");
  const auto placement = level_settings_placement(s.level_time, s.level_moves, extras);
  // Only a rule for levels without bombs or crates sets removes_banner, so this undoes the banner
  // added above: time 60 and moves 20 add it and remove it in one call.
  if (placement && placement->removes_banner) remove_my_banner(game);
  return placement;
}

void show_end_level_ads(Game& game) {
  // Bombs and crates do not count here, so a level that got no banner at its start for having them
  // can get one now.
  if (developer_mode(game) || has_both_limits(game.state)) return;
  show_my_banner(game, "bottom-middle", "banner");
}

}  // namespace bonbonia
