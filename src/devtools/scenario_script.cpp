#include "devtools/scenario_script.h"

#include <array>
#include <span>
#include <string_view>

#include "devtools/scenario.h"
#include "devtools/script_words.h"

namespace bonbonia {
namespace {

constexpr size_t kMostArguments = 4;

// What an argument must be: a word as it stands, a whole number or any number. A number that
// does not read is the error "not a number: WORD".
enum class Arg { none, word, whole, number };

// A command's arguments, read as its form says. The words after a form's keyword.
struct Args {
  std::string_view keyword;  // the form's, "" for none
  std::span<const std::string> words;
  std::array<double, kMostArguments> numbers{};  // by position, where the form wants a number
  const std::vector<std::string>& rows;          // the lines below a `board` command

  bool has(size_t i) const { return i < words.size(); }
  const std::string& word(size_t i) const { return words[i]; }
  int whole(size_t i) const { return static_cast<int>(numbers[i]); }
  double number(size_t i) const { return numbers[i]; }
};

using Handler = Outcome (*)(Scenario&, const Args&);

// One way of writing a command. A command's forms are tried in the table's order: a form with a
// keyword takes a line whose first argument is that keyword, a form without one a line whose
// number of arguments fits it. A line no form takes, or that does not fit the form its keyword
// picked, is a usage error.
struct Form {
  std::string_view name;
  std::string_view keyword;              // the first argument that picks this form, or ""
  std::array<Arg, kMostArguments> args;  // what follows the keyword; Arg::none ends them
  bool last_optional;                    // the last argument may be left out
  Handler run;
};

// The until forms' MAX, or the default wait; a bound below zero is a mistake in the script.
Outcome wait(Scenario& s, const Args& a) {
  const int max = a.has(1) ? a.whole(1) : Scenario::kDefaultWait;
  if (max < 0) return Outcome::error("until takes a MAX of 0 or more frames");
  if (a.keyword.empty()) return s.until(a.word(0), max);
  return s.until_entities(a.keyword, a.word(0), max);
}

// The handlers: each reads its form's arguments into one Scenario call.
Outcome level(Scenario& s, const Args& a) {
  return s.level(a.whole(0));
}
Outcome start(Scenario& s, const Args&) {
  return s.start();
}
Outcome frames(Scenario& s, const Args& a) {
  return s.frames(a.whole(0));
}
Outcome board(Scenario& s, const Args& a) {
  return s.board(a.rows);
}
Outcome set(Scenario& s, const Args& a) {
  return s.set(a.word(0), a.number(1));
}
Outcome swipe(Scenario& s, const Args& a) {
  return s.swipe(a.whole(0), a.whole(1), a.word(2));
}
Outcome key(Scenario& s, const Args& a) {
  return s.key(a.word(0));
}
Outcome pad(Scenario& s, const Args& a) {
  return s.pad(a.word(0));
}
Outcome platform(Scenario& s, const Args& a) {
  return s.platform(a.word(0));
}
Outcome dump(Scenario& s, const Args& a) {
  return s.dump(a.word(0));
}
Outcome screenshot(Scenario& s, const Args& a) {
  return s.screenshot(a.word(0));
}
Outcome expect(Scenario& s, const Args& a) {
  return s.expect(a.word(0), a.word(1));
}
Outcome expect_count(Scenario& s, const Args& a) {
  return s.expect_count(a.word(0), a.whole(1));
}
Outcome service(Scenario& s, const Args& a) {
  return s.service(a.word(0), a.has(1) ? a.word(1) : "");
}
Outcome expect_cell(Scenario& s, const Args& a) {
  return s.expect_cell(a.whole(0), a.whole(1), a.word(2), a.word(3));
}

template <Outcome (Scenario::*call)(double, double)>
Outcome at_point(Scenario& s, const Args& a) {
  return (s.*call)(a.number(0), a.number(1));
}

using enum Arg;

// name, keyword, arguments, the last optional, handler
constexpr Form kForms[] = {
    {"level", "", {whole}, false, level},
    {"start", "", {}, false, start},
    {"frames", "", {whole}, false, frames},
    {"until", "scene", {word, whole}, true, wait},
    {"until", "exists", {word, whole}, true, wait},
    {"until", "gone", {word, whole}, true, wait},
    {"until", "", {word, whole}, true, wait},
    {"board", "", {}, false, board},
    {"set", "", {word, number}, false, set},
    {"press", "", {number, number}, false, at_point<&Scenario::press>},
    {"release", "", {number, number}, false, at_point<&Scenario::release>},
    {"rpress", "", {number, number}, false, at_point<&Scenario::right_press>},
    {"rrelease", "", {number, number}, false, at_point<&Scenario::right_release>},
    {"tap", "", {number, number}, false, at_point<&Scenario::tap>},
    {"swipe", "", {whole, whole, word}, false, swipe},
    {"key", "", {word}, false, key},
    {"pad", "", {word}, false, pad},
    {"platform", "", {word}, false, platform},
    {"service", "", {word, word}, true, service},
    {"dump", "", {word}, false, dump},
    {"screenshot", "", {word}, false, screenshot},
    // Two arguments are always FIELD VALUE, even when the first is "count".
    {"expect", "", {word, word}, false, expect},
    {"expect", "count", {word, whole}, false, expect_count},
    {"expect", "cell", {whole, whole, word, word}, false, expect_cell},
};

// The usage of the commands that have more than one spelling; the others' is their count.
struct Usage {
  std::string_view name;
  std::string_view text;
};
constexpr Usage kUsages[] = {
    {"until", "until takes COND [MAX], or scene / exists / gone NAME [MAX]"},
    {"service", "service takes WHAT [ARG]"},
    {"expect", "expect takes FIELD VALUE, cell C R FIELD VALUE or count KIND VALUE"},
};

size_t argument_count(const Form& form) {
  size_t n = 0;
  while (n < kMostArguments && form.args[n] != none) ++n;
  return n;
}

bool fits(const Form& form, size_t given) {
  const size_t n = argument_count(form);
  return given == n || (form.last_optional && given + 1 == n);
}

Outcome usage_error(const Form& form) {
  for (const Usage& u : kUsages) {
    if (u.name == form.name) return Outcome::error(std::string(u.text));
  }
  const size_t n = argument_count(form);
  return Outcome::error(std::string(form.name) + " takes " + std::to_string(n) + " argument" +
                        (n == 1 ? "" : "s"));
}

template <typename T>
bool read_number(const std::string& word, double& out) {
  T value{};
  if (!script_number(word, value)) return false;
  out = value;
  return true;
}

Outcome run_form(Scenario& s, const Form& form, std::span<const std::string> words,
                 const std::vector<std::string>& rows) {
  Args a{form.keyword, words, {}, rows};
  for (size_t i = 0; i < words.size(); ++i) {
    const bool read = form.args[i] == whole    ? read_number<int>(words[i], a.numbers[i])
                      : form.args[i] == number ? read_number<double>(words[i], a.numbers[i])
                                               : true;
    if (!read) return Outcome::error("not a number: " + words[i]);
  }
  return form.run(s, a);
}

}  // namespace

Outcome run_command(Scenario& scenario, const std::vector<std::string>& words,
                    const std::vector<std::string>& rows) {
  // Pointer and count: the browser build's C++ library has no span from two iterators.
  const std::span<const std::string> after_name(words.data() + 1, words.size() - 1);
  const Form* named = nullptr;
  for (const Form& form : kForms) {
    if (form.name != words[0]) continue;
    named = &form;
    if (form.keyword.empty()) {
      if (fits(form, after_name.size())) return run_form(scenario, form, after_name, rows);
      continue;
    }
    if (after_name.empty() || after_name[0] != form.keyword) continue;
    if (!fits(form, after_name.size() - 1)) break;
    return run_form(scenario, form, after_name.subspan(1), rows);
  }
  if (!named) return Outcome::error("unknown command " + words[0]);
  return usage_error(*named);
}

}  // namespace bonbonia
