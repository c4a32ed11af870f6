#pragma once

namespace bonbonia {

class Game;

// The coin counter as the bonuses see it: it saves the new balance and counts the coins in.
class CoinCounter {
 public:
  virtual ~CoinCounter() = default;
  virtual void count_in_bonus(int coins) = 0;
};

// Pays `coins` through the scene's coin counter: saved at once, counted up on screen with a
// pulse and sprinkles. Without a coin counter nothing is paid.
void tweeted_so_give_me_a_bonus(Game& game, int coins);

}  // namespace bonbonia
