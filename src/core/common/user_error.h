#pragma once

#include <QString>

// An error the user is told of, carrying the text they read. Every error that a window command
// or quenby-cli reports derives from it, so the window's command guard and quenby-cli's main
// catch this one type (besides the standard exceptions).
class UserError
{
public:
    explicit UserError(QString text)
        : m_text(std::move(text))
    {
    }
    virtual ~UserError() = default;
    UserError(const UserError &) = default;
    UserError &operator=(const UserError &) = default;

    const QString &text() const { return m_text; }

private:
    QString m_text;
};
