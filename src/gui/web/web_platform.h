#pragma once

class QString;

// The platform side of the web commands. Neither sends or receives anything over the network.

// Whether the computer has an internet connection. Qt's network information answers where its
// backend knows; otherwise a default route on an interface that is up counts as connected.
// Where neither can tell, the answer is yes and the browser finds out for itself.
bool InternetConnected();

// Hands the address whole to the desktop's URL handler (the default browser), which runs as a
// separate program; no shell sees the address. Whether it opens is not reported.
void OpenInBrowser(const QString &address);

// Opens a local file with the program the desktop registers for its type (found through the
// shared MIME database and `xdg-mime query default`, which gets half a second in all), started
// by xdg-open as a separate program without a shell. False when the file is missing, no program is
// registered for its type or xdg-open cannot start: xdg-open itself starts whether or not a viewer
// exists and fails out of sight, so its start alone cannot tell.
bool OpenWithRegisteredViewer(const QString &path);

// Opens a local file with the desktop's default program for plain text (`xdg-mime query
// default text/plain`, half a second to answer), started from its desktop entry's command line
// as a separate program without a shell, whatever the file's own type. False when the file is
// missing, there is no such program or it cannot start.
bool OpenWithTextViewer(const QString &path);
