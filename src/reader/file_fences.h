#pragma once

#include <span>

// The two ways the reader closes the file system to itself but for a few folders, which it may
// read beneath (and map as code). A fence that fails keeps what it did up to then: a process
// whose fence failed must not go on to read a document.

// How setting a fence came out: set, not offered by this kernel, or failed for another reason.
enum class FenceOutcome { Set, NotOffered, Failed };

// With Landlock, at the highest version the kernel offers: every right over files that version
// knows is handled and only reading, listing and executing beneath the folders granted; from
// version 4 on, binding and connecting TCP sockets are denied, and from version 6 on signals and
// abstract unix sockets are scoped to the process's own domain. NotOffered where the kernel has
// no Landlock (left out of the build, or off at boot). A folder that does not exist is left out.
// The process must have set no_new_privs.
FenceOutcome FenceFilesWithLandlock(std::span<const char *const> folders);

// With a user and mount namespace of the process's own, whose root is a file system in memory
// that holds only the folders, each a read-only view of the system's folder at the same path (a
// symbolic link among them stays a link); the process keeps no capability in it. NotOffered where
// the kernel lets this user create no user namespace. A folder that does not exist is left out.
// The process must have one thread.
FenceOutcome FenceFilesWithNamespace(std::span<const char *const> folders);
