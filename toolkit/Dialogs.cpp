#include "toolkit/Dialogs.h"

ToolkitError::ToolkitError(QString text)
    : text_(std::move(text))
    , utf8_(text_.toUtf8())
{
}

QString errorDisplayText(const QString& text)
{
    if (!text.isEmpty() && text.back() > u'.')
        return text + u'.';
    return text;
}
