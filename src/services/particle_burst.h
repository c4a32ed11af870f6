#pragma once

#include <cstdint>
#include <utility>

#include "core/game_entity.h"
#include "engine/particles.h"

namespace bonbonia {

// One burst of particles over the blocks; it removes itself when its last particle dies.
class ParticleBurstEntity : public GameEntity {
 public:
  explicit ParticleBurstEntity(ParticleBurst burst)
      : GameEntity(kind_particle_burst), burst_(std::move(burst)) {}

  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  const ParticleBurst& burst() const { return burst_; }

 private:
  ParticleBurst burst_;
  int64_t emitted_in_ = -1;  // the frame it was emitted in
};

}  // namespace bonbonia
