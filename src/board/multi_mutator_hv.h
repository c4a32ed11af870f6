#pragma once

#include "board/multi_mutator.h"

namespace bonbonia {

// Turns the block it is created at into a line special of a random colour and direction, with
// the same fades as multi_mutator.
class multi_mutator_hv : public multi_mutator {
 public:
  multi_mutator_hv() : multi_mutator(kind_multi_mutator_hv) {}

 protected:
  void convert(items& block) override;
};

}  // namespace bonbonia
