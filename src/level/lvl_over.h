#pragma once

#include "core/game_entity.h"
#include "level/panel_face.h"

namespace bonbonia {

// `lvl_over`: the level end panel: drops in once the attempt is judged, compares it with the
// level's saved best, saves and rewards a win, and offers the way on (next level, retry, the city
// map, or a paid continue on the same board).
class LvlOver : public GameEntity {
 public:
  explicit LvlOver(int lost) : GameEntity(kind_lvl_over), failed(lost) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  enum Timer {
    landed_check = 0,    // has the drop ended?
    land_now = 1,        // it has: the panel's content comes
    show_results = 4,    // the attempt is compared, saved and rewarded
    next_star = 7,       // the next new star lights
    unlock_city = 8,     // the next city's badge
    retry_caption = 10,  // the single button of a lost attempt reads "Retry"
  };

  // The level is left before this panel compared and saved a won attempt: that is done now, as
  // its show_results timer would have done it.
  void save_before_leaving();

  int failed;               // 0 complete, 1 failed
  int tm_level_score = 0;   // the score when judged: the one shown
  int number_of_stars = 0;  // stars of the attempt, raised to the saved best for saving
  int previous_score = 0;   // the level's saved best score
  int previous_medals = 0;  // the level's saved best stars
  int star_tm = 0;          // step of the new-star animation, 0..2
  int results_in = 0;       // the attempt has been compared, saved and rewarded
  int drop = 0;             // the drop tween

 private:
  void stop_the_clock();
  void land();
  void read_saved_best();
  void light_earlier_stars();
  void create_buttons();
  void results();
  void reward_a_win();
  void reward_new_stars();
  void save_the_win();
  void unlock_the_city();
  void animate_next_star();

  void draw_heading(Canvas& canvas) const;
  void draw_score(Canvas& canvas) const;
  void draw_reasons(Canvas& canvas) const;
  void draw_colour_goals(Canvas& canvas) const;
};

// The city shown next once `level` is won, when it is the last level of a city; else 0.
int city_unlocked_by(int level);

// The completion poll's verdict, shown: the end panel of a complete (failed 0) or failed attempt.
void create_end_panel(Game& game, int failed);

// The end panel is there.
bool has_end_panel(const Game& game);

// The level is left, whichever way and at whatever moment: a judged win is saved with its unlock,
// and the coins on their way to the counter are paid. The panel's own frames, for a player who
// waits, stay as they are.
void keep_what_the_level_won(Game& game);

}  // namespace bonbonia
