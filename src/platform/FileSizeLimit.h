#pragma once

// A write past the largest file the system lets the process write (the shell's `ulimit -f`) fails
// with "File too large", as a write to a full disk fails: the store tells it, removes its
// temporary file and keeps the file as it was. By default the system ends the process there
// instead, the event or settings being written lost. Call once at start, in the program and in
// every tool that writes files.
void FailWritesPastFileSizeLimit();
