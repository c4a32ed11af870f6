#include "core/kinds.h"

#include <array>

namespace bonbonia {
namespace {

constexpr std::array<std::string_view, kind_count> kNames{
    "loader",       "mnu_controller",        "room1controller", "level_control",
    "backg",        "item_border",           "block_gamestart_empty",
    "block_top",    "block_bottom",          "items",           "BombExplode",
};

}  // namespace

std::string_view kind_name(KindId kind) {
  return kind >= 0 && kind < kind_count ? kNames[kind] : std::string_view("?");
}

}  // namespace bonbonia
