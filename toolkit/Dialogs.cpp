/*
 * Appends a full stop when the last character sorts above '.'.
 */
#include "Dialogs.h"

QString errorDisplayText(const QString& text)
{
    if (!text.isEmpty() && text.back() > u'.')
        return text + u'.';
    return text;
}
