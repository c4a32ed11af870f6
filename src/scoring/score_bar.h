#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `scorebar`: the level's score bar: fills one percent a frame toward twice the target score and
// lights a star marker at 50, 75 and 99 percent. The stars it has lit are the stars of the attempt.
class ScoreBar : public GameEntity {
 public:
  // The track that fills, from the bar's origin, and the row its star markers stand in.
  static constexpr double kTrackLeft = -96;
  static constexpr double kTrackRight = 96;
  static constexpr double kTrackTop = -2;
  static constexpr double kTrackBottom = 24;
  static constexpr double kMarkerDy = 40;
  // Across from the origin to the mark `percent` of the way along the track.
  static constexpr double marker_dx(int percent) {
    return kTrackLeft + (kTrackRight - kTrackLeft) * percent / 100;
  }

  ScoreBar() : GameEntity(kind_score_bar) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  enum Timer {
    markers = 0,    // the star markers are made
    fill = 5,       // one fill step
    pulse = 8,      // the score text swells
    pulse_end = 9,  // and is back to its size
  };

  // A bonus pop-up came: the score text pulses next frame.
  void pulse_score() { set_timer(pulse, 1); }
  // Takes the fill units `points` stand for and starts the fill 3 frames from now.
  void receive(int points);
  int stars() const { return one + two + three; }

  int fill_me = 0;                // percent shown filled, 0..100
  double add_me = 0;              // fill units received and not yet shown
  int one = 0;                    // first star lit
  int two = 0;                    // second star lit
  int three = 0;                  // third star lit
  double text_scale = 1;          // score text size, 1.2 during a pulse
  EntityId one_star = kNoEntity;  // the star_score markers
  EntityId two_star = kNoEntity;
  EntityId three_star = kNoEntity;

 private:
  void create_markers();
  bool step_due() const { return add_me > 1 && fill_me < 100; }
  void fill_step();
  void light_reached_stars();
  void light(EntityId marker);
};

// Every award of the level goes through here: the points join `level_score` and, when the
// scene has a score bar, the bar.
void increment_score_bar(Game& game, int points);

// Fill units that `points` stand for: one unit is one percent of twice the target. A level
// without a positive target moves no bar.
double fill_units(int points, int target);

}  // namespace bonbonia
