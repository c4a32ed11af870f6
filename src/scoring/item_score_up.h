#pragma once

#include "scoring/rising_popup.h"

namespace bonbonia {

// `item_scoreup`: the "++" badge rising from a block that became special, with the special's
// picture in it; each one adds to the chain bonus. It shows no points: it is worth none.
class ItemScoreUp : public RisingPopup {
 public:
  explicit ItemScoreUp(int special) : RisingPopup(kind_item_score_up), special_picture(special) {}

  void on_create() override;
  void on_overlap(Entity& other) override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  int special_picture;  // match_items frame of the special made, 0 for none
};

}  // namespace bonbonia
