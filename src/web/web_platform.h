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
