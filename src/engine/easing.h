#pragma once

namespace bonbonia {

// The standard easing curves; each maps progress 0..1 to 0..1 (overshooting for back/elastic).
enum class Easing {
  linear,
  in_quad,
  out_quad,
  in_out_quad,
  in_quint,
  out_quint,
  in_out_quint,
  in_back,
  out_back,
  in_out_back,
  in_elastic,
  out_elastic,
  in_out_elastic,
  in_bounce,
  out_bounce,
  in_out_bounce,
};

double ease(Easing curve, double t);

}  // namespace bonbonia
