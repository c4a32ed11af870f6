#pragma once

// A tiny world and entity type for the runtime tests: every handler writes a line to a journal
// ("<frame> <name>.<handler>") and may run an extra behaviour set by the test.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/world.h"

namespace bonbonia::runtime_test {

enum TestKind : KindId { kA, kB, kC, kTestKindCount };

struct Journal {
  std::vector<std::string> lines;

  // Lines whose handler part (after the name) is exactly `handler`, without the frame number.
  std::vector<std::string> only(const std::string& handler) const {
    std::vector<std::string> out;
    for (const auto& line : lines) {
      const auto dot = line.rfind('.');
      if (dot != std::string::npos && line.substr(dot + 1) == handler) {
        out.push_back(line.substr(line.find(' ') + 1));
      }
    }
    return out;
  }
  // Lines mentioning `name` ("<frame> <name>.<handler>"), with the frame number.
  std::vector<std::string> of(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& line : lines) {
      if (line.find(" " + name + ".") != std::string::npos) out.push_back(line);
    }
    return out;
  }
  void clear() { lines.clear(); }
};

class Probe;
using Hook = std::function<void(Probe&)>;
using Hooks = std::map<std::string, Hook>;

class Probe : public Entity {
 public:
  Probe(KindId kind, std::string probe_name, Journal& journal, Hooks probe_hooks)
      : Entity(kind),
        name(std::move(probe_name)),
        journal_(journal),
        hooks(std::move(probe_hooks)) {}
  ~Probe() override { journal_.lines.push_back("freed " + name); }

  void on_create() override { hit("create"); }
  void on_step() override { hit("step"); }
  void on_end_step() override { hit("end_step"); }
  void on_timer(int timer) override {
    last_timer = timer;
    hit("timer" + std::to_string(timer));
  }
  void on_press() override { hit("press"); }
  void on_release() override { hit("release"); }
  void on_right_release() override { hit("right_release"); }
  void on_release_anywhere() override { hit("release_anywhere"); }
  void on_overlap(Entity& other) override {
    (void)other;
    hit("overlap");
  }
  void on_path_end() override { hit("path_end"); }
  void on_remove() override { hit("remove"); }
  void on_draw(Canvas& canvas) override {
    hit("draw");
    Entity::on_draw(canvas);
  }

  std::string name;
  int value = 0;  // a field of the entity's own, to see that it survives
  int last_timer = -1;

 private:
  void hit(const std::string& handler) {
    journal_.lines.push_back(std::to_string(world().frame()) + " " + name + "." + handler);
    auto it = hooks.find(handler);
    if (it != hooks.end()) it->second(*this);
  }

  Journal& journal_;

 public:
  Hooks hooks;  // extra behaviour per handler name ("step", "timer3", ...)
};

// A world whose scenes are built by functions the test registers by name.
class TestWorld : public World {
 public:
  explicit TestWorld(uint32_t seed = 1) : World(kTestKindCount, seed) {}
  // The probes write to the journal when freed, so free them while it is still here.
  ~TestWorld() override { scene().clear(/*keep_persistent=*/false); }

  Probe& add(const std::string& name, KindId kind = kA, double x = 0, double y = 0,
             Hooks hooks = {}) {
    return scene().create(x, y, std::make_unique<Probe>(kind, name, journal, std::move(hooks)));
  }
  // A probe with a 90 x 90 box centred on its reference point, like a board cell.
  Probe& add_cell(const std::string& name, KindId kind, double x, double y, Hooks hooks = {}) {
    Probe& p = add(name, kind, x, y, std::move(hooks));
    p.set_box(90, 90, 45, 45);
    return p;
  }
  Probe* probe(EntityId id) { return scene().find_as<Probe>(id); }

  void frames(int n, Canvas* canvas = nullptr) {
    for (int i = 0; i < n; ++i) run_frame(canvas);
  }

  Journal journal;
  std::map<std::string, std::function<void(TestWorld&)>> builders;

 protected:
  void build_scene(const std::string& name) override {
    journal.lines.push_back(std::to_string(frame()) + " build " + name);
    auto it = builders.find(name);
    if (it != builders.end()) it->second(*this);
  }
};

// Remembers what was drawn, in order.
class RecordingCanvas : public Canvas {
 public:
  struct Sprite {
    const SpriteSheet* sheet;
    int frame;
    SpriteDraw how;
  };

  void clear(Colour) override { sprites.clear(), ++clears; }
  void sprite(const SpriteSheet& sheet, int frame, const SpriteDraw& how) override {
    sprites.push_back(Sprite{&sheet, frame, how});
  }
  void rect(double, double, double, double, Colour, bool) override {}
  void round_rect(double, double, double, double, double, Colour, bool) override {}
  void text(std::string_view, double, double, const TextStyle&) override {}
  double text_width(int, std::string_view) override { return 0; }
  double text_height(int, std::string_view) override { return 0; }
  bool save_png(const std::string&) override { return false; }

  std::vector<Sprite> sprites;
  int clears = 0;
};

}  // namespace bonbonia::runtime_test
