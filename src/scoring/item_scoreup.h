#pragma once

#include "scoring/rising_popup.h"

namespace bonbonia {

// The "++" badge rising from a block that became special, with the special's picture in it; each
// one adds to the chain bonus. It shows no points: it is worth none.
class item_scoreup : public rising_popup {
 public:
  explicit item_scoreup(int special) : rising_popup(kind_item_scoreup), special_picture(special) {}

  void on_create() override;
  void on_overlap(Entity& other) override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  int special_picture;  // match_items frame of the special made, 0 for none
};

}  // namespace bonbonia
