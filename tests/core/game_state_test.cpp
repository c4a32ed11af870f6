// The field walk is the game state as dumps, `set` and the replays' hash see it: a field the
// walk leaves out is missing from all three, silently, so the walk is checked against the struct.
#include "core/game_state.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bonbonia {
namespace {

// Converts to any field's type, so `T{AnyField{}, ...}` compiles with as many of them as T has
// fields, and no more.
struct AnyField {
  template <typename T>
  operator T() const;  // never called: used only inside requires
};

template <typename T, std::size_t... I>
constexpr bool made_from(std::index_sequence<I...>) {
  return requires {
    T{(void(I), AnyField{})...};
  };
}

template <typename T, std::size_t N = 0>
constexpr std::size_t field_count() {
  if constexpr (made_from<T>(std::make_index_sequence<N + 1>{})) {
    return field_count<T, N + 1>();
  } else {
    return N;
  }
}

struct WalkedField {
  std::string name;
  std::size_t offset;
  std::size_t size;
  std::size_t align;
};

std::vector<WalkedField> walk(GameState& s) {
  std::vector<WalkedField> fields;
  const auto* base = reinterpret_cast<const char*>(&s);
  for_each_field(s, [&](const char* name, auto& field) {
    using T = std::decay_t<decltype(field)>;
    const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&field) - base);
    fields.push_back({name, offset, sizeof(T), alignof(T)});
  });
  return fields;
}

std::size_t rounded_up(std::size_t n, std::size_t align) {
  return (n + align - 1) / align * align;
}

// As many fields walked as the struct has, each where the one before it ends (padding aside):
// one left out leaves a hole, one walked out of order goes backwards.
TEST(GameState, TheFieldWalkVisitsEveryFieldOnceInDeclarationOrder) {
  GameState state;
  const std::vector<WalkedField> fields = walk(state);
  ASSERT_EQ(fields.size(), field_count<GameState>()) << "fields walked, fields in the struct";
  std::size_t end = 0;
  std::set<std::string> names;
  for (const WalkedField& f : fields) {
    EXPECT_TRUE(names.insert(f.name).second) << f.name << " walked twice";
    EXPECT_EQ(f.offset, rounded_up(end, f.align))
        << f.name << ": a field left out before it, or walked out of order";
    end = f.offset + f.size;
  }
  EXPECT_EQ(rounded_up(end, alignof(GameState)), sizeof(GameState))
      << "a field left out at the end";
}

}  // namespace
}  // namespace bonbonia
