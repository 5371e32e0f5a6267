#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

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
};

struct IniFile {
    // By "section/key"; the keys of [General] stand without a section.
    QHash<QString, IniValue> values;
    // False when a line is neither a section, a key with its value, nor a comment: Qt reads such a file only in part.
    bool whole = true;
    // False when some value anywhere holds binary data that Qt would decode when it rewrites the file.
    bool safeForQt = true;
};

IniFile parseIniFile(QByteArrayView data);
