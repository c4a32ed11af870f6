/*
 * Looks a kind's name up in a compile-time table indexed by id; an id outside the table gives "?".
 */
#include "core/kinds.h"

#include <array>

namespace bonbonia {
namespace {

#define BONBONIA_KIND_NAME(kind, name) name,
constexpr std::array<std::string_view, kind_count> kNames{BONBONIA_KINDS(BONBONIA_KIND_NAME)};
#undef BONBONIA_KIND_NAME

}  // namespace

std::string_view kind_name(KindId kind) {
  return kind >= 0 && kind < kind_count ? kNames[kind] : std::string_view("?");
}

}  // namespace bonbonia
