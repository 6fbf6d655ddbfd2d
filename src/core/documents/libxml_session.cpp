/*
 * Silences libxml2's error output while a LibxmlSession lives. The constructor initialises the
 * parser once, saves the current generic and structured handlers with their contexts, and installs
 * handlers that do nothing; the destructor puts the saved pair back.
 */
#include "core/documents/libxml_session.h"

#include <libxml/globals.h>
#include <libxml/parser.h>

namespace {

void IgnoreGenericError(void *, const char *, ...) { }

void IgnoreStructuredError(void *, xmlErrorPtr) { }

// libxml2 wants its first initialisation done once, before any parallel use.
void InitialiseOnce()
{
    // C++ runs a function-local static initialiser only once, even when several threads call at
    // the same time.
    static const bool initialised = [] {
        xmlInitParser();
        return true;
    }();
    (void)initialised;
}

} // namespace

LibxmlSession::LibxmlSession()
{
    InitialiseOnce();
    m_genericHandler = xmlGenericError;
    m_genericContext = xmlGenericErrorContext;
    m_structuredHandler = xmlStructuredError;
    m_structuredContext = xmlStructuredErrorContext;
    xmlSetGenericErrorFunc(nullptr, IgnoreGenericError);
    xmlSetStructuredErrorFunc(nullptr, IgnoreStructuredError);
}

LibxmlSession::~LibxmlSession()
{
    xmlSetGenericErrorFunc(m_genericContext, m_genericHandler);
    xmlSetStructuredErrorFunc(m_structuredContext, m_structuredHandler);
}
