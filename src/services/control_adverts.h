#pragma once

#include "core/game_entity.h"

namespace bonbonia {

struct ServiceEvent;

// Starts the advert service with the platform's identifiers and takes its load results, in
// every scene of the run.
class ControlAdverts : public GameEntity {
 public:
  ControlAdverts() : GameEntity(kind_control_adverts) {}

  void on_create() override;
  void on_answer(const ServiceEvent& answer);
};

}  // namespace bonbonia
