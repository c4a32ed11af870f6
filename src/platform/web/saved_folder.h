#pragma once

namespace bonbonia {

// A writable folder kept in the browser's IndexedDB, so progress outlives a reload. Mounts it at
// `path`, reads back what was kept, then calls `ready`; when the browser keeps nothing (storage
// refused) `ready` is still called and the progress lasts as long as the page.
void open_saved_folder(const char* path, void (*ready)());

// Starts writing the folder back to IndexedDB. A flush asked for while one is under way runs
// when it ends, so no save is left behind.
void flush_saved_folder();

}  // namespace bonbonia
