#pragma once

#include <libxml/xmlerror.h>

// While one is alive, libxml2 is initialised and prints nothing on this thread: its generic and
// structured error handlers are silenced, and the ones before are put back when it ends. Every
// use of libxml2 in core runs inside one, so a hostile document never writes to the terminal.
// libxml2 keeps these handlers per thread, so sessions on other threads do not interfere.
class LibxmlSession
{
public:
    LibxmlSession();
    ~LibxmlSession();
    LibxmlSession(const LibxmlSession &) = delete;
    LibxmlSession &operator=(const LibxmlSession &) = delete;

private:
    xmlGenericErrorFunc m_genericHandler;
    void *m_genericContext;
    xmlStructuredErrorFunc m_structuredHandler;
    void *m_structuredContext;
};
