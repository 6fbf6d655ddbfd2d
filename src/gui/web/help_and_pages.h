#pragma once

class QString;
class Services;

// The documentation outside the program: the help document next to the executable and the
// product's web pages.

// Asks the connectivity query. Without a connection it tells the user so in the "Info" box and
// answers false; the web commands then stop.
bool ConfirmConnected(Services &services);

// Opens one of the product's web pages in the browser after the connection test. The keyboard
// focus stays where it is.
void OpenWebPage(Services &services, const QString &address);

// Opens "Quenby Help.chm" from the program's folder with the viewer registered for it. Where no
// viewer takes it (as on most Linux desktops), the same document as HTML pages, help/index.html
// in that folder, opens instead. Where nothing opens the pages either, the first page opens in
// the text viewer (where there is one) and an information box names the pages' folder. Help
// that is not there at all is not reported.
void OpenHelpDocument(Services &services, const QString &programFolder);
