#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A failure inside the toolkit (registry, number conversion). It ends the handler it escapes
// from and reaches the player through the error display.
class ToolkitError : public std::exception {
public:
    explicit ToolkitError(QString text);
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString text_;
    QByteArray utf8_;
};
