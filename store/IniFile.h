#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The INI files QSettings writes, read the way Qt reads them, except that typed values are only recognised, never
// decoded: Qt would decode "@Variant(...)" with QDataStream, whose length fields let a few bytes of file ask for
// gigabytes of memory.

struct IniValue {
    enum class Kind {
        Text, // a string
        Empty, // "@Invalid()" or "@ByteArray()": nothing of any type
        Typed, // a byte array, a list, a rectangle, a size or a point
        Serialized, // "@Variant(...)" or "@DateTime(...)", binary data Qt would decode
    };

    Kind kind = Kind::Text;
    QString text; // of a Text only
    QByteArray stored {}; // the bytes that stand for it in the file
};

struct IniFile {
    // By "section/key"; the keys of [General] stand without a section.
    QHash<QString, IniValue> values;
};

IniFile parseIniFile(QByteArrayView data);

// The file with one value set to the bytes that stand for it, and every other byte as it was: comments, lines
// Qt cannot read, other sections, bytes that are not UTF-8, a byte order mark and the line ends stay. The value
// replaces the one a reader finds (the last of its key), or joins the first [group] at the place Qt would sort
// it to, or comes in a new section at Qt's place for it; so a file Qt wrote comes out as Qt would write it.
QByteArray iniFileWithValue(QByteArrayView data, const QString& group, const QString& key, QByteArrayView storedValue);

// The file with each of `written` set in [group] to its text by iniFileWithValue, in that order; a value of the group
// moved to another name keeps its bytes. Nothing when the reader would then not find each as written (the last of a
// name counting) and every other value as it was: a hand-edited line that runs on over what is written after it, as
// one with an open quote or a backslash before its end does, would lose values without a word.
std::optional<QByteArray> iniFileWithTexts(QByteArrayView data, const QString& group,
                                           const QList<std::pair<QString, QString>>& written);

// The file without the values of `names` in [group]: every line of each goes, and every other byte stays as it was.
// Nothing when the reader would then find any other value changed, as when a line of one of them ran on over another.
std::optional<QByteArray> iniFileWithout(QByteArrayView data, const QString& group, const QStringList& names);

// The bytes that stand for a string value in the file, escaped as QSettings escapes them.
QByteArray iniStoredValue(const QString& text);
