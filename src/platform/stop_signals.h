#pragma once

namespace bonbonia {

// SIGTERM and SIGINT ask the program to stop: the loops look between frames, so a stop never
// lands inside a frame or a save, and main returns 128 + the signal's number as a shell expects.
// Installed before SDL starts, which then leaves these signals to us.
void catch_stop_signals();
// The stop signal that arrived, or 0.
int stop_signal();

}  // namespace bonbonia
