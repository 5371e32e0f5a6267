#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A failure the player is told of: the store that cannot be read or written, a stored score that is
// no number. It ends the handler it escapes from and reaches the player through the error display.
class GameError : public std::exception {
public:
    explicit GameError(QString text);
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString text_;
    QByteArray utf8_;
};
