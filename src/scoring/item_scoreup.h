#pragma once

#include "scoring/rising_popup.h"

namespace bonbonia {

// The "++" badge rising from a block that became special; each one adds to the chain bonus.
class item_scoreup : public rising_popup {
 public:
  explicit item_scoreup(int value) : rising_popup(kind_item_scoreup), bonus_score(value) {}

  void on_create() override;
  void on_overlap(Entity& other) override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  int bonus_score;  // number shown on the badge, 0 none; it is not added to the score
};

}  // namespace bonbonia
