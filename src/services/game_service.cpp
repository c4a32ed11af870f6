/*
 * Posts the score and achievements to the platform's game service and sends analytics, all through
 * game.services. An achievement that is posted is also saved as an encrypted flag in the settings
 * file, and the star-total and first-win checks read that flag back so they do not post twice.
 * While the service is unavailable no flag is saved, so those achievements stay open for a later
 * check.
 */
#include "services/game_service.h"

#include <string>

#include "core/game.h"
#include "data/saved_progress.h"
#include "data/scrambler.h"
#include "engine/ini_file.h"
#include "services/build_settings.h"

namespace bonbonia {
namespace {

constexpr int kAchievementCount = 20;
// Achievement n sits at index n - 1, so 1 to 20 fill 0 to 19 and the leaderboard follows at 20.
constexpr size_t kLeaderboard = 20;  // after the achievements' identifiers
constexpr int kFirstWin = 19;

struct StarAchievement {
  int number;
  int stars;  // total stars that earn it
};

constexpr StarAchievement kStarAchievements[] = {
    {.number = 1, .stars = 10},  {.number = 2, .stars = 25},  {.number = 3, .stars = 50},
    {.number = 4, .stars = 75},  {.number = 5, .stars = 100}, {.number = 6, .stars = 150},
    {.number = 7, .stars = 200}, {.number = 8, .stars = 300}, {.number = 9, .stars = 500},
};

struct LevelAchievement {
  int number;
  int level;  // highest completed level that earns it, every time
};

// 126, not 136, is the level the seventh city's achievement has always been tied to.
constexpr LevelAchievement kLevelAchievements[] = {
    {.number = 11, .level = 16},  {.number = 12, .level = 36}, {.number = 13, .level = 56},
    {.number = 14, .level = 76},  {.number = 15, .level = 96}, {.number = 16, .level = 116},
    {.number = 17, .level = 126},
};

std::string flag_key(int n) {
  return "ach" + std::to_string(n);
}

}  // namespace

void update_online_score(Game& game) {
  if (!game.services.game_service_available()) return;
  game.services.post_score(build_settings::kGameServiceIds[kLeaderboard], game.state.game_score);
}

// The comparison with the default comes first, so the default text never reaches decrypt and
// counts as not attained.
bool achievement_attained(Game& game, int n) {
  const IniFile file(game.storage, kSettingsFile);
  const std::string key = flag_key(n);
  const std::string stored = file.read_text(kSettingsSection, key, settings_default_text(key));
  return stored != settings_default_text(key) && decrypt(stored) == "1";
}

void update_achievements(Game& game, int n) {
  // The range check also guards the index n - 1 below.
  if (n <= 0 || n > kAchievementCount || !game.services.game_service_available()) return;
  game.services.post_achievement(n, build_settings::kGameServiceIds[n - 1]);
  IniFile file(game.storage, kSettingsFile);
  // achievement_attained expects this to decrypt to the text "1", so the two must change together.
  file.write_text(kSettingsSection, flag_key(n), encrypt(1.0));
  if (!file.close()) game.log.line("Could not save achievement " + std::to_string(n) + ".");
}

void check_if_got_an_achievement(Game& game, int highest_completed) {
  for (const StarAchievement& a : kStarAchievements) {
    // With 60 stars and no flags saved, achievements 1, 2 and 3 post in one call, while 4 waits
    // for 75.
    if (!achievement_attained(game, a.number) && game.state.total_stars_attained >= a.stars) {
      update_achievements(game, a.number);
    }
  }
  if (!achievement_attained(game, kFirstWin)) update_achievements(game, kFirstWin);
  for (const LevelAchievement& a : kLevelAchievements) {
    // This tests equality and reads no flag: 36 posts achievement 12 on each call, 37 does not.
    if (highest_completed == a.level) update_achievements(game, a.number);
  }
}

void logon_to_GGS(Game& game) {
  if (game.state.GGS_enabled == 1 && !game.services.signed_in()) game.services.sign_in();
}

void setup_analytics(Game& game) {
  const bool ios = game.services.platform() == PlatformKind::ios;
  game.services.analytics_start(ios ? "" : build_settings::kAnalyticsId, /*dry_run=*/false);
  game.services.analytics_screen("GameStart");
}

void send_game_event(Game& game, std::string_view action) {
  game.services.analytics_event("GameEvent", action);
}

}  // namespace bonbonia
