// Every picture a scene draws was readied before the scene's first frame: the splash, the menu,
// the city map and the level with its start panel, play and a swipe's bursts.
#include "scenes/scene_pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/sprites.h"
#include "engine/runtime_test_world.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

class ReadinessCanvas : public runtime_test::RecordingCanvas {
 public:
  // Only the starting scene's pictures are held from here on.
  void start_scene(std::span<const SpriteSheet* const> sheets, bool) override {
    ready = {sheets.begin(), sheets.end()};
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
  // The splash readies only its backdrop and its badge.
  EXPECT_EQ(canvas.ready,
            (std::set<const SpriteSheet*>{&sprites::room_background, &sprites::loader}));
  play(300);
  ASSERT_EQ(game.scene_name(), "menu_room");
  ASSERT_TRUE(t.scenario().tap(360, 780));  // Levels
  play(100);
  ASSERT_EQ(game.scene_name(), "levelselectroom");
  ASSERT_TRUE(t.scenario().level(1));
  play(400);
  ASSERT_TRUE(t.scenario().start());
  play(300);
  ASSERT_TRUE(t.scenario().swipe(3, 3, "right"));
  play(300);
  EXPECT_TRUE(canvas.unready.empty()) << *canvas.unready.begin();
  EXPECT_EQ(canvas.loads, 4);  // once a scene, not once a frame
}

}  // namespace
}  // namespace bonbonia
