#pragma once

#include "scoring/rising_popup.h"

namespace bonbonia {

// `superbonus`: the bonus banner rising from the centre of the scene: a chain bonus (codes 2 to 89)
// or a special block's bonus (codes 90 and above). Its going ends the chain count.
class SuperBonus : public RisingPopup {
 public:
  explicit SuperBonus(int code) : RisingPopup(kind_super_bonus), soup(code) {}

  void on_create() override;
  void on_overlap(Entity& other) override;
  void on_remove() override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  int soup;  // kind code: which banner and which points it shows
};

// What a superbonus of the code shows: a banner picture (null: none) drawn `dy` below the
// pop-up, and the points text (null: none) 120 below the banner.
struct BonusBanner {
  const SpriteSheet* picture = nullptr;
  double dy = 0;
  const char* points = nullptr;
};
BonusBanner banner_for(int soup);

}  // namespace bonbonia
