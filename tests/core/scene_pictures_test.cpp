// Every picture a scene draws was readied before the scene's first frame: the splash, the menu
// and the level with its start panel, play and a swipe's bursts.
#include "core/scene_pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/runtime_test_world.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

class ReadinessCanvas : public runtime_test::RecordingCanvas {
 public:
  void preload(std::span<const SpriteSheet* const> sheets) override {
    ready.insert(sheets.begin(), sheets.end());
    ++loads;
  }
  void sprite(const SpriteSheet& sheet, int, const SpriteDraw&) override {
    if (!ready.contains(&sheet)) unready.insert(scene + ": " + sheet.name);
  }

  std::set<const SpriteSheet*> ready;
  std::set<std::string> unready;
  std::string scene;
  int loads = 0;
};

TEST(ScenePictures, EveryPictureDrawnWasReadiedBeforeItsScenesFirstFrame) {
  testing::TestGame t(5);
  Game& game = t.game();
  ReadinessCanvas canvas;
  ScenePictures pictures;
  auto play = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      game.run_frame(nullptr);
      pictures.before_drawing(game, canvas);
      canvas.scene = game.scene_name();
      game.draw(canvas);
    }
  };
  play(1);
  EXPECT_TRUE(canvas.ready.empty());  // the splash draws only text: nothing delays a launch
  play(300);
  ASSERT_EQ(game.scene_name(), "menu_room");
  ASSERT_TRUE(t.scenario().level(1));
  play(400);
  ASSERT_TRUE(t.scenario().start());
  play(300);
  ASSERT_TRUE(t.scenario().swipe(3, 3, "right"));
  play(300);
  EXPECT_TRUE(canvas.unready.empty()) << *canvas.unready.begin();
  EXPECT_EQ(canvas.loads, 3);  // once a scene, not once a frame
}

}  // namespace
}  // namespace bonbonia
