#pragma once

namespace bonbonia {

// Calls `changed(true)` when the page goes hidden (another tab, the phone's home screen) and
// `changed(false)` when it shows again. The page's sound is held while it is hidden, as a phone
// app's is in the background.
void watch_page_visibility(void (*changed)(bool hidden));

}  // namespace bonbonia
