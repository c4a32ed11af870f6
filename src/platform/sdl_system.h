#pragma once

namespace bonbonia {

// Owns SDL and its add-ons for the life of the process. Headless runs use SDL's dummy video
// and audio drivers so they need no display and no sound device.
class SdlSystem {
 public:
  explicit SdlSystem(bool headless);
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace bonbonia
