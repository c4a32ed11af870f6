#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_event.h"

namespace bonbonia {

class Game;

// The text format's first line; a file from a later format is refused rather than misread.
inline constexpr const char* kReplayFormat = "bonbonia replay 1";

// Changes whenever a rule changes what a recorded game comes to.
inline constexpr const char* kRulesVersion = "1";

// One thing a recorded game's outcome depends on, at the frame that handled it.
struct RecordedEvent {
  enum class Kind { input, level };
  int64_t frame = 0;
  Kind kind = Kind::input;
  InputEvent input;  // Kind::input
  int level = 0;     // Kind::level: the level entered as the city map enters it
};

// The state hash at one frame.
struct Checkpoint {
  int64_t frame = 0;
  uint64_t hash = 0;
};

// Everything a game's outcome depends on, and where it should arrive.
struct Recording {
  std::string version = kRulesVersion;
  uint32_t seed = 1;
  int level = 0;                   // the first level played, for the reader
  bool writable = false;           // the game had a writable folder
  int developer = 0;               // the launch value of developer mode
  bool desktop_services = false;   // the desktop's own services, else the recording double
  std::string platform = "other";  // what the desktop services took the game to run on
  bool ads = true;                 // their adverts were on
  std::vector<std::pair<std::string, std::string>> files;  // that folder's files at the start
  std::vector<RecordedEvent> events;
  std::vector<Checkpoint> checkpoints;
  int64_t end_frame = 0;
  uint64_t end_hash = 0;
};

// A key by the name recordings and scripts give it (SDL's: "F9", "Escape", "Left", "Return",
// "Space", "Tab", "P", "Pause", ..., and "none"); nullopt for any other.
std::optional<InputEvent::Key> key_by_name(std::string_view name);
// A controller button by its name in recordings and scripts ("a", "b", "start", "left",
// "right", "up", "down"); nullopt for any other.
std::optional<InputEvent::Pad> pad_by_name(std::string_view name);

// A hash of what a game's outcome depends on: the scene, the state record (entity references
// by where the entity stands) and every block. Pictures and texts around the board stay out.
uint64_t state_hash(const Game& game);

// Reads the named files of the writable folder, those the game reads back, into `r.files` (none
// when `folder` is ""). Anything else there (screenshots, the analytics log) stays out.
void record_files(Recording& r, const std::string& folder, const std::vector<std::string>& names);
// Writes the recorded files into `folder`; false when one cannot be written.
bool restore_files(const Recording& r, const std::string& folder);

void write_recording(const Recording& r, std::ostream& out);
// The recording a text holds; nullopt, with `error` saying why, when it is not one.
std::optional<Recording> read_recording(const std::string& text, std::string& error);

// Takes down a game's inputs as they reach it, and a state hash every few frames.
class Recorder {
 public:
  Recorder(Game& game, Recording& into) : game_(game), r_(into) {}

  // Call just before the event is pushed into the game.
  void input(const InputEvent& e);
  // Call just before the game is sent into level n the way the city map sends it.
  void level(int n);
  // Call after every frame the game runs.
  void after_frame();
  // Notes the final frame and hash.
  void finish();

 private:
  Game& game_;
  Recording& r_;
};

// Plays a recording back into a game made with its seed and files, one frame at a time.
class Replayer {
 public:
  Replayer(Game& game, const Recording& r) : game_(game), r_(r) {}

  // Pushes what is due at the coming frame, runs it and checks its hash; false once done or
  // diverged.
  bool step();
  bool done() const { return game_frame() >= r_.end_frame || diverged_at_ >= 0; }
  // The first frame whose hash differed from the recorded one, or -1.
  int64_t diverged_at() const { return diverged_at_; }
  uint64_t final_hash() const { return final_hash_; }

 private:
  int64_t game_frame() const;

  Game& game_;
  const Recording& r_;
  size_t next_event_ = 0;
  size_t next_check_ = 0;
  int64_t diverged_at_ = -1;
  uint64_t final_hash_ = 0;
};

// What playing a whole recording back came to, as one line for the player.
struct ReplayVerdict {
  bool matched = false;
  std::string message;
};
ReplayVerdict replay_verdict(const Recording& r, const Replayer& replayer);

}  // namespace bonbonia
