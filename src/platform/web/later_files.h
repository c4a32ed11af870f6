#pragma once

namespace bonbonia {

// The part of the shipped data that the page fetches once the first scene is over
// (web/later_files.js): the pictures of the other scenes, then the music. Starts fetching it;
// `arrived` is called with the path of each file as it lands in the shipped folder. A file that
// fails is fetched again later, so a weak network only delays it. Once everything is in, the
// page asks its service worker to keep the game for playing offline.
void fetch_later_files(void (*arrived)(const char* path));

// The page's loading bar over the game while a scene waits for `missing` of the `needed` files
// it draws from; hidden again when none is missing.
void show_waiting_for_files(int missing, int needed);

}  // namespace bonbonia
