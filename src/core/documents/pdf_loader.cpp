#include "core/documents/pdf_module.h"
#include "core/documents/readers.h"

#include "core/common/program_files.h"

#include <QFileInfo>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace {

// The module, loaded the first time it is needed and kept for the rest of the run (a QLibrary
// does not unload what it loaded when it goes); its entry, or why it could not be loaded.
class LoadedModule
{
public:
    LoadedModule()
    {
        for (const QString &path : ProgramFileCandidates(QString::fromLatin1(PdfModuleFileName))) {
            if (!QFileInfo::exists(path))
                continue;
            m_library.setFileName(path);
            m_entry = reinterpret_cast<PdfModuleEntry>(m_library.resolve(PdfModuleEntryName));
            if (m_entry)
                return;
            m_failure = m_library.errorString();
        }
        if (m_failure.isEmpty())
            m_failure = QString::fromLatin1(PdfModuleFileName) + u" is missing"_s;
    }

    PdfModuleEntry entry() const { return m_entry; }
    const QString &failure() const { return m_failure; }

private:
    QLibrary m_library;
    PdfModuleEntry m_entry = nullptr;
    QString m_failure;
};

const LoadedModule &Module()
{
    static const LoadedModule module;
    return module;
}

} // namespace

void LoadPdfReader()
{
    Module();
}

QString PdfText(QByteArrayView bytes, const OpenProgress &progress)
{
    const LoadedModule &module = Module();
    if (!module.entry())
        throw DocumentError(u"the PDF reader could not be loaded (%1)"_s.arg(module.failure()));
    PdfModuleResult result;
    module.entry()(bytes, progress, result);
    switch (result.outcome) {
    case PdfModuleResult::Outcome::Read:
        break;
    case PdfModuleResult::Outcome::Unreadable:
        throw DocumentError(std::move(result.textOrReason));
    case PdfModuleResult::Outcome::Cancelled:
        throw OpenCancelled{};
    }
    return std::move(result.textOrReason);
}
