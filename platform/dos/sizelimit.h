#pragma once
// A write past the process's file-size limit (ulimit -f) ends the process with SIGXFSZ
// by default, leaving half-written files behind and the terminal in disorder. The
// programs ignore that signal, so such a write fails with EFBIG instead and is handled
// the way a write to a full disk is.
namespace dos {

// Makes writes beyond the file-size limit fail instead of ending the program; called at
// start-up, before any file is written.
void failWritesBeyondTheSizeLimit();

// For a child about to run another program (the DOS shell): the signal's default
// action back, so the program runs as it would from any shell.
void restoreSizeLimitSignal();

}  // namespace dos
