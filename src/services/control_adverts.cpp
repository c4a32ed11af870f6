/*
 * Starts the advert service once with the identifiers of the platform and, when a banner has
 * loaded, moves it to the bottom centre of the display.
 */
#include "services/control_adverts.h"

#include <string>
#include <vector>

#include "services/build_settings.h"

namespace bonbonia {

void ControlAdverts::on_create() {
  persistent = true;
  visible = false;
  Services& services = game().services;
  if (services.platform() == PlatformKind::ios) {
    services.adverts_start({std::string(build_settings::kIosInterstitial)});
    gs().bannerId = build_settings::kIosBanner;
  } else {
    services.adverts_start({std::string(build_settings::kAdsPublisher),
                            std::string(build_settings::kAndroidInterstitial)});
    gs().bannerId = build_settings::kAndroidBanner;
  }
}

// A failed load and a loaded interstitial change nothing.
void ControlAdverts::on_answer(const ServiceEvent& answer) {
  if (answer.type != ServiceEvent::Type::banner_load || !answer.ok) return;
  Services& services = game().services;
  // Centred across and resting on the bottom edge: a 320 by 50 banner on a 720 by 1280 display
  // goes to (200, 1230).
  services.move_banner((services.display_width() - answer.width) / 2,
                       services.display_height() - answer.height);
}

}  // namespace bonbonia
