#include "core/game.h"

int main() {
  bonbonia::SilentAudio audio;
  bonbonia::Game game({}, audio);
  for (int i = 0; i < 10; ++i) game.run_frame(nullptr);
  return 0;
}
