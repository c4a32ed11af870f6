#pragma once

#include "board/multi_mutator.h"

namespace bonbonia {

// `multi_mutator_hv`: turns the block it is created at into a line special of a random colour and
// direction, with the same fades as multi_mutator.
class MultiMutatorHV : public MultiMutator {
 public:
  MultiMutatorHV() : MultiMutator(kind_multi_mutator_hv) {}

 protected:
  void convert(Items& block) override;
};

}  // namespace bonbonia
