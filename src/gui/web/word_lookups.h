#pragma once

#include <QString>

#include <functional>
#include <span>

// The dictionary and translation lookups of a word, in the order of the results table's
// right-click menu.
struct WordLookup
{
    const char *objectName; // of the menu entry
    QString caption;
    // The address the browser opens for a word.
    std::function<QString(const QString &word)> address;
};

std::span<const WordLookup> WordLookups();
