/*
 * Holds a message for the player and its UTF-8 bytes, which what() returns.
 */
#include "GameError.h"

#include <utility>

GameError::GameError(QString text)
    : text_(std::move(text))
    , utf8_(text_.toUtf8())
{
}
