#pragma once

#include "app/tform1.h"
#include "support/fake_services.h"

#include <QCoreApplication>

// The main window as a user sees it, with services that answer nothing and record all.
struct Window
{
    FakeServices services;
    TForm1 form{services};

    Window()
    {
        form.show();
        QCoreApplication::processEvents();
    }
};
