#pragma once

#include <QByteArrayView>
#include <QString>

// Text in the ANSI code page of legacy files, Windows-1252: Latin-1 but for 0x80 to 0x9F,
// which hold the euro sign, typographic quotes, dashes and a few letters.
QString DecodeAnsi(QByteArrayView bytes);
