#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/game.h"
#include "data/saved_progress.h"
#include "devtools/scenario.h"
#include "engine/audio.h"
#include "scenes/game_wiring.h"
#include "support/test_game.h"

namespace bonbonia::testing {

// A player's game over a folder that outlives it, so that a test can quit and launch again.
class MenuGame {
 public:
  explicit MenuGame(const std::string& folder, uint32_t seed = 1) { launch(folder, seed); }

  void launch(const std::string& folder, uint32_t seed = 1) {
    scenario_.reset();
    game_.reset();
    audio_ = std::make_unique<SilentAudio>();
    GameConfig config;
    config.seed = seed;
    config.asset_dir = BONBONIA_ASSET_DIR;
    config.data_dir = folder;
    game_ = std::make_unique<Game>(game_wiring(), config, *audio_);
    scenario_ = std::make_unique<Scenario>(*game_);
  }

  Game& game() { return *game_; }
  GameState& state() { return game_->state; }
  Scene& scene() { return game_->scene(); }
  Scenario& scenario() { return *scenario_; }
  SilentAudio& audio() { return *audio_; }
  // What the service layer was asked.
  const ServiceRecord& services() {
    return static_cast<const RecordingServices&>(game_->services).record();
  }

  // Runs until the scene has started and run its first frame.
  void reach(const char* scene, int max_frames = 400) {
    ASSERT_TRUE(scenario_->until_entities("scene", scene, max_frames)) << scene;
  }
  void to_menu() { reach("menu_room"); }
  void to_map() {
    to_menu();
    scenario_->tap(360, 780);
    reach("levelselectroom");
  }

  // Every text the current frame draws.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    const nlohmann::json dump = scenario_->dump_json();
    for (const auto& t : dump["texts"]) out.push_back(t["text"]);
    return out;
  }
  bool shows(const std::string& text) {
    const auto all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }

  // What the end panel saves when level n is won with these stars for the first time.
  void win(int n, int stars) {
    GameState& s = state();
    s.level = std::max(s.level, n + 1);
    s.level_score = 1000;
    save_gamelevel_info(*game_, n + 1, stars);
  }

  // The first entity of the kind, as its type.
  template <typename T>
  T* first(KindId kind) {
    return static_cast<T*>(game_->scene().first(kind));
  }

 private:
  std::unique_ptr<SilentAudio> audio_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Scenario> scenario_;
};

}  // namespace bonbonia::testing
