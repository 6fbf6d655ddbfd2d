#pragma once

#include "gui/concordance/concordance_window.h"
#include "gui/kit/run_progress.h"
#include "support/fake_services.h"

#include <QProgressBar>
#include <QPushButton>

// A concordance window for a corpus as the corpus window makes one, with the services faked and
// a progress of its own.
struct CorpusConcordance
{
    FakeServices services;
    QProgressBar bar;
    QPushButton cancel;
    RunProgress progress{&bar, &cancel, [] { return false; }};
    ConcordanceWindow window{services, progress};

    template<class Control> Control *control(const char *name) const
    {
        return window.findChild<Control *>(QLatin1StringView(name));
    }
};
