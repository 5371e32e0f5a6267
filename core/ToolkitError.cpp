/*
 * Keeps a UTF-8 copy so what() returns a pointer living as long as the error.
 */
#include "ToolkitError.h"

#include <utility>

// utf8_ reads text_, which its earlier declaration initialises first.
ToolkitError::ToolkitError(QString text)
    : text_(std::move(text))
    , utf8_(text_.toUtf8())
{
}
