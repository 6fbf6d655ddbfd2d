#pragma once

// Loads a seccomp filter that lets the process make only the system calls reading a document
// needs, and no other, on every kernel:
// - allowed: reading and writing open descriptors, reading files (opening them only without any
//   flag to write, create or truncate), memory, time, futexes, its own signals (towards itself
//   alone), ending;
// - answered with an error, for calls a library may try and go on without: opening a file to
//   write (EACCES), creating a socket (EACCES), device controls (ENOTTY: the C library asks
//   whether a stream is a terminal), starting a thread or process (EPERM), and the newer forms
//   of calls whose arguments a filter cannot see (clone3, openat2: ENOSYS, so that the C
//   library falls back to the forms the filter checks);
// - everything else ends the process at once (SIGSYS): among others ptrace, process_vm_readv
//   and process_vm_writev, signals to any other process, execve, every other socket call,
//   io_uring, bpf, perf_event_open, keyctl, mount, unshare, setns and the Landlock calls.
// Returns false when the filter could not be made or loaded (nothing is loaded then). The
// process must have set no_new_privs.
bool AllowOnlyReadingCalls();
