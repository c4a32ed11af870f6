#pragma once

#include <span>
#include <string_view>

#include "core/game.h"
#include "engine/particles.h"

namespace bonbonia {

// The game's one-off particle bursts. Each emits once at (x, y), draws over the blocks and goes
// away with its last particle. Despite the names they make no sound.
void sfx1(Game& game, double x, double y);
void sfx2(Game& game, double x, double y);
void sfx3(Game& game, double x, double y);
void sfx4(Game& game, double x, double y);
// The single growing picture: the sweet for "sweet", the cherry for any other kind.
void sfx5(Game& game, double x, double y, std::string_view kind);
void sfx6(Game& game, double x, double y);
void sfx7(Game& game, double x, double y);
void sfx8(Game& game, double x, double y);
// sfx8 for blocks cleared by a nine-block.
void sfx8_blue(Game& game, double x, double y);
void show_some_star_sprinkles(Game& game, double x, double y);

// Every kind of burst above, for readying their pictures at the sizes they are drawn at.
std::span<const ParticleKind* const> particle_kinds();
// Room in reused storage for this many bursts of every kind alive at once.
void keep_burst_room(int bursts);

}  // namespace bonbonia
