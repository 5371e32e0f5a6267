#include "IniFile.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

// Every rule below follows Qt's own INI reader to the letter, quirks included, so that a stored value reads here
// exactly as QSettings reads it.

namespace {

bool isLineSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

bool endsLine(char ch)
{
    return ch == '\n' || ch == '\r';
}

int digitValue(char ch, int base)
{
    const int value = ch >= '0' && ch <= '9' ? ch - '0'
        : ch >= 'a' && ch <= 'f'             ? ch - 'a' + 10
        : ch >= 'A' && ch <= 'F'             ? ch - 'A' + 10
                                             : base;
    return value < base ? value : -1;
}

struct Line {
    QByteArrayView text;
    qsizetype equals = -1; // the first "=" outside quotes, within text
};

// The next line from `at` on. Quotes and a backslash carry a line on past its end; a ";" at its start makes a
// comment, and one outside quotes ends it.
std::optional<Line> nextLine(QByteArrayView data, qsizetype& at)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    qsizetype equals = -1;
    qsizetype start = at;
    while (start < size && isLineSpace(data[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char ch = data[i++];
        if (ch == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (endsLine(ch)) {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                if (i < size && endsLine(escaped) && endsLine(data[i]) && data[i] != escaped)
                    ++i;
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            if (i == start + 1) {
                while (i < size && !endsLine(data[i]))
                    ++i;
                while (i < size && isLineSpace(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    at = i;
    if (i == start)
        return std::nullopt;
    return Line {data.sliced(start, i - start), equals < 0 ? -1 : equals - start};
}

// A key or section name: "\" stands for "/", and "%XX" or "%UXXXX" for a character.
QString unescapedKey(QByteArrayView key)
{
    const QString decoded = QString::fromUtf8(key);
    QString result;
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar ch = decoded[i];
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (ch != u'%' || i == decoded.size() - 1) {
            result += ch;
            ++i;
            continue;
        }
        const bool wide = decoded[i + 1] == u'U';
        const qsizetype first = wide ? i + 2 : i + 1;
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = first + digits <= decoded.size()
            ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16)
            : ushort {0};
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

QString sectionPrefix(QByteArrayView name)
{
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + u'/';
    return unescapedKey(name) + u'/';
}

struct Items {
    QStringList items;
    bool isList = false;
};

void chopTrailingSpaces(QString& text, qsizetype limit)
{
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
}

// A value's text unescaped: C escapes, quotes, and commas outside quotes that make it a list. Spaces around an
// unquoted item are dropped, except those an escape protects.
Items unescapedItems(QByteArrayView text)
{
    static constexpr std::pair<char, char16_t> Escapes[] = {{'a', u'\a'}, {'b', u'\b'},  {'f', u'\f'}, {'n', u'\n'},
                                                            {'r', u'\r'}, {'t', u'\t'},  {'v', u'\v'}, {'"', u'"'},
                                                            {'?', u'?'},  {'\'', u'\''}, {'\\', u'\\'}};
    const qsizetype size = text.size();
    Items result;
    QString current;
    bool inQuotes = false;
    bool currentIsQuoted = false;
    // Qt chops trailing spaces only when the text does not end inside an escape.
    bool chopAtEnd = true;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    qsizetype i = 0;
    qsizetype chopLimit = 0;
    const auto skipSpaces = [&] {
        while (i < size && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        chopLimit = current.size();
    };
    // Digits of a numeric escape, gathered in one UTF-16 code unit that wraps around as in C.
    const auto numericEscape = [&](int base, char16_t value) {
        int digit = 0;
        while (i < size && (digit = digitValue(text[i], base)) >= 0) {
            value = static_cast<char16_t>(value * base + digit);
            ++i;
        }
        current += QChar(value);
        chopAtEnd = i < size;
        chopLimit = current.size();
    };

    skipSpaces();
    while (i < size) {
        const char ch = text[i];
        if (ch == '\\') {
            ++i;
            if (i >= size) {
                chopAtEnd = false;
                break;
            }
            const char code = text[i++];
            const auto* escape = std::find_if(std::begin(Escapes), std::end(Escapes),
                                              [code](const auto& entry) { return entry.first == code; });
            if (escape != std::end(Escapes)) {
                current += QChar(escape->second);
            } else if (code == 'x' && i >= size) {
                chopAtEnd = false;
                break;
            } else if (code == 'x' && digitValue(text[i], 16) >= 0) {
                numericEscape(16, 0);
                continue;
            } else if (digitValue(code, 8) >= 0) {
                numericEscape(8, static_cast<char16_t>(digitValue(code, 8)));
                continue;
            } else if (endsLine(code) && i < size && endsLine(text[i]) && text[i] != code) {
                ++i;
            }
            chopLimit = current.size();
        } else if (ch == '"') {
            ++i;
            currentIsQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (ch == ',' && !inQuotes) {
            if (!currentIsQuoted)
                chopTrailingSpaces(current, chopLimit);
            result.isList = true;
            result.items.append(std::exchange(current, {}));
            currentIsQuoted = false;
            ++i;
            skipSpaces();
        } else {
            qsizetype end = i + 1;
            while (end < size && text[end] != '\\' && text[end] != '"' && text[end] != ',')
                ++end;
            current += fromUtf8(text.sliced(i, end - i));
            i = end;
        }
    }
    if (chopAtEnd && !currentIsQuoted)
        chopTrailingSpaces(current, chopLimit);
    result.items.append(current);
    return result;
}

bool isSerialized(const QString& item)
{
    return item.endsWith(u')') && (item.startsWith(u"@Variant(") || item.startsWith(u"@DateTime("));
}

// How many arguments Qt finds in "@Rect(1 2 3 4)" and its kin: one for each space or ")" after the "(".
qsizetype argumentCount(const QString& item, qsizetype open)
{
    return std::count_if(item.cbegin() + open + 1, item.cend(), [](QChar ch) { return ch == u' ' || ch == u')'; });
}

IniValue valueOf(const QString& item)
{
    using Kind = IniValue::Kind;
    if (item.startsWith(u'@') && item.endsWith(u')')) {
        if (item.startsWith(u"@ByteArray("))
            return {item == u"@ByteArray()" ? Kind::Empty : Kind::Typed, {}};
        if (item.startsWith(u"@String("))
            return {Kind::Text, item.sliced(8).chopped(1)};
        if (isSerialized(item))
            return {Kind::Serialized, {}};
        if ((item.startsWith(u"@Rect(") && argumentCount(item, 5) == 4)
            || (item.startsWith(u"@Size(") && argumentCount(item, 5) == 2)
            || (item.startsWith(u"@Point(") && argumentCount(item, 6) == 2))
            return {Kind::Typed, {}};
        if (item == u"@Invalid()")
            return {Kind::Empty, {}};
    }
    return {Kind::Text, item.startsWith(u"@@") ? item.sliced(1) : item};
}

IniValue valueOf(const Items& value)
{
    if (!value.isList)
        return valueOf(value.items.first());
    return {std::any_of(value.items.cbegin(), value.items.cend(), isSerialized) ? IniValue::Kind::Serialized
                                                                                : IniValue::Kind::Typed,
            {}};
}

// A line as the reader meets it, with the section it stands in.
struct ScannedLine {
    QString prefix; // the section's "name/", empty in [General]; a header carries the prefix it starts
    bool header = false;
    qsizetype start = 0; // of the line's text in the file
    qsizetype size = 0;
    qsizetype equals = -1; // within the text; -1 when there is none

    QByteArrayView text(QByteArrayView data) const { return data.sliced(start, size); }
    // Where the value stands; spaces before a comment on the line are the file's layout, not the value's.
    std::pair<qsizetype, qsizetype> valueSpan(QByteArrayView data) const
    {
        const qsizetype valueStart = start + equals + 1;
        qsizetype valueEnd = start + size;
        while (valueEnd > valueStart && (data[valueEnd - 1] == ' ' || data[valueEnd - 1] == '\t'))
            --valueEnd;
        return {valueStart, valueEnd - valueStart};
    }
    QString key(QByteArrayView data) const { return unescapedKey(text(data).first(equals).trimmed()); }
};

constexpr QByteArrayView ByteOrderMark = "\xef\xbb\xbf";

std::vector<ScannedLine> scan(QByteArrayView data)
{
    std::vector<ScannedLine> lines;
    QString prefix;
    qsizetype at = 0;
    // Qt 6.4 steps over a byte order mark while it looks for sections, but leaves it in what comes before the first.
    if (data.startsWith(ByteOrderMark)) {
        qsizetype afterMark = ByteOrderMark.size();
        const std::optional<Line> first = nextLine(data, afterMark);
        if (first && first->text.startsWith('['))
            at = ByteOrderMark.size();
    }
    while (const std::optional<Line> line = nextLine(data, at)) {
        ScannedLine scanned {prefix, false, line->text.data() - data.data(), line->text.size(), line->equals};
        if (line->text.startsWith('[')) {
            qsizetype close = line->text.indexOf(']');
            if (close < 0)
                close = line->text.size();
            prefix = sectionPrefix(line->text.first(close).sliced(1).trimmed());
            scanned = {prefix, true, scanned.start, scanned.size, -1};
        }
        lines.push_back(scanned);
    }
    return lines;
}

// Qt's own escaping of a key or section name.
QByteArray escapedKey(const QString& key)
{
    QByteArray result;
    for (const QChar qch : key) {
        const char16_t ch = qch.unicode();
        if (ch == u'/')
            result += '\\';
        else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') || ch == u'_'
                 || ch == u'-' || ch == u'.')
            result += static_cast<char>(ch);
        else if (ch <= 0xff)
            result += '%' + QByteArray::number(ch, 16).toUpper().rightJustified(2, '0');
        else
            result += "%U" + QByteArray::number(ch, 16).toUpper().rightJustified(4, '0');
    }
    return result;
}

bool isHexDigit(char16_t ch)
{
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

} // namespace

// Qt's own escaping of a string value: "@" doubled at the start, "@String(...)" around a NUL, C escapes, UTF-8, and
// quotes where a separator or an outer space would otherwise be lost.
QByteArray iniStoredValue(const QString& value)
{
    QString text = value;
    if (text.contains(QChar(u'\0')))
        text = QStringLiteral("@String(") + text + u')';
    else if (text.startsWith(u'@'))
        text.prepend(u'@');
    static constexpr std::pair<char16_t, char> Escapes[] = {{u'\a', 'a'}, {u'\b', 'b'}, {u'\f', 'f'},
                                                            {u'\n', 'n'}, {u'\r', 'r'}, {u'\t', 't'},
                                                            {u'\v', 'v'}, {u'"', '"'},  {u'\\', '\\'}};
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    QByteArray result;
    bool needsQuotes = false;
    // After a numeric escape a hex digit would be read as one more digit of it.
    bool escapeNextIfDigit = false;
    for (const QChar qch : std::as_const(text)) {
        const char16_t ch = qch.unicode();
        needsQuotes = needsQuotes || ch == u';' || ch == u',' || ch == u'=';
        if (escapeNextIfDigit && isHexDigit(ch)) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        const auto* escape =
            std::find_if(std::begin(Escapes), std::end(Escapes), [ch](const auto& entry) { return entry.first == ch; });
        if (ch == u'\0') {
            result += "\\0";
            escapeNextIfDigit = true;
        } else if (escape != std::end(Escapes)) {
            result += '\\';
            result += escape->second;
        } else if (ch <= 0x1f) {
            result += "\\x" + QByteArray::number(ch, 16);
            escapeNextIfDigit = true;
        } else {
            result += toUtf8(QStringView(&qch, 1));
        }
    }
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

namespace {

// Where the physical line holding `at` begins; never before a byte order mark, which must stay first.
qsizetype lineStart(QByteArrayView data, qsizetype at)
{
    const qsizetype floor = data.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    while (at > floor && !endsLine(data[at - 1]))
        --at;
    return std::max(at, floor);
}

// Where the next physical line begins after `at`, or the end of the file.
qsizetype nextLineStart(QByteArrayView data, qsizetype at)
{
    while (at < data.size() && !endsLine(data[at]))
        ++at;
    if (at < data.size() && data[at++] == '\r' && at < data.size() && data[at] == '\n')
        ++at;
    return at;
}

} // namespace

IniFile parseIniFile(QByteArrayView data)
{
    IniFile file;
    std::vector<ScannedLine> lines = scan(data);
    // Qt reads the sections in the order of their names, those of one name in the file's order; so of two lines that
    // spell one key in sections of other names ("High\2" in [General], "2" in [High]), the later name's counts.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ScannedLine& one, const ScannedLine& other) { return one.prefix < other.prefix; });
    for (const ScannedLine& line : lines) {
        if (line.equals < 0)
            continue;
        IniValue value = valueOf(unescapedItems(line.text(data).sliced(line.equals + 1)));
        const auto [valueStart, valueSize] = line.valueSpan(data);
        value.stored = data.sliced(valueStart, valueSize).toByteArray();
        file.values.insert(line.prefix + line.key(data), value);
    }
    return file;
}

QByteArray iniFileWithValue(QByteArrayView data, const QString& group, const QString& key, QByteArrayView storedValue)
{
    const std::vector<ScannedLine> lines = scan(data);
    const QString prefix = group + u'/';
    QByteArray result = data.toByteArray();
    const auto isKey = [&](const ScannedLine& line) { return !line.header && line.equals >= 0; };

    // The reader takes the last line of a key, so that is the one to change.
    const auto found = std::find_if(lines.crbegin(), lines.crend(), [&](const ScannedLine& line) {
        return isKey(line) && line.prefix == prefix && line.key(data) == key;
    });
    if (found != lines.crend()) {
        const auto [valueStart, valueSize] = found->valueSpan(data);
        return result.replace(valueStart, valueSize, storedValue);
    }

    const qsizetype firstEnd = data.indexOf('\n');
    const QByteArray newline = firstEnd > 0 && data[firstEnd - 1] == '\r' ? "\r\n" : "\n";
    const QByteArray keyLine = escapedKey(key) + '=' + storedValue.toByteArray() + newline;
    const auto insertAfter = [&](const ScannedLine& line, const QByteArray& text) {
        const qsizetype at = nextLineStart(data, line.start + line.size);
        // A line end the reader took into the line, after a backslash or inside quotes, ends nothing.
        const bool lineEnded = at > line.start + line.size && endsLine(data[at - 1]);
        return result.insert(at, lineEnded ? text : newline + text);
    };

    // Qt keeps the keys of a section in order: the new one goes before the first that sorts after it.
    const auto header = std::find_if(lines.cbegin(), lines.cend(),
                                     [&](const ScannedLine& line) { return line.header && line.prefix == prefix; });
    if (header != lines.cend()) {
        auto last = header;
        for (auto line = std::next(header); line != lines.cend() && !line->header; ++line) {
            if (!isKey(*line))
                continue;
            if (key < line->key(data))
                return result.insert(lineStart(data, line->start), keyLine);
            last = line;
        }
        return insertAfter(*last, keyLine);
    }

    // So are the sections, [General] first.
    const QByteArray section = '[' + escapedKey(group) + ']' + newline + keyLine;
    const auto sectionName = [](const ScannedLine& line) {
        return line.prefix.isEmpty() ? QStringLiteral("General") : line.prefix.chopped(1);
    };
    const auto before = std::find_if(lines.cbegin(), lines.cend(),
                                     [&](const ScannedLine& line) { return line.header && group < sectionName(line); });
    if (before != lines.cend())
        return result.insert(lineStart(data, before->start), section + newline);
    if (lines.empty())
        return result + section;
    return insertAfter(lines.back(), newline + section);
}

namespace {

// Whether the reader finds in `after` each of `written` in [group] as exactly that text, the last of a name counting,
// none of `removed` there, and every other value of every section as in `before`: the same text, or the same bytes of
// data of another type.
bool readsAsWritten(QByteArrayView before, QByteArrayView after, const QString& prefix,
                    const QList<std::pair<QString, QString>>& written, const QStringList& removed = {})
{
    const auto same = [](const IniValue& one, const IniValue& other) {
        return one.kind == other.kind
            && (one.kind == IniValue::Kind::Text ? one.text == other.text : one.stored == other.stored);
    };
    QHash<QString, IniValue> expected = parseIniFile(before).values;
    for (const auto& [name, text] : written)
        expected.insert(prefix + name, {IniValue::Kind::Text, text});
    for (const QString& name : removed)
        expected.remove(prefix + name);
    const QHash<QString, IniValue> found = parseIniFile(after).values;
    return found.size() == expected.size()
        && std::all_of(expected.keyValueBegin(), expected.keyValueEnd(), [&](const auto& entry) {
               const auto value = found.constFind(entry.first);
               return value != found.cend() && same(*value, entry.second);
           });
}

} // namespace

std::optional<QByteArray> iniFileWithTexts(QByteArrayView data, const QString& group,
                                           const QList<std::pair<QString, QString>>& written)
{
    const QString prefix = group.isEmpty() ? QString() : group + u'/';
    const IniFile file = parseIniFile(data);
    QByteArray result = data.toByteArray();
    for (const auto& write : written) {
        const QString& text = write.second;
        // A value moved to another name keeps its bytes, even those that are not UTF-8 and so read as "\uFFFD".
        const auto same = std::find_if(file.values.keyValueBegin(), file.values.keyValueEnd(), [&](const auto& entry) {
            return entry.first.startsWith(prefix) && entry.second.kind == IniValue::Kind::Text
                && entry.second.text == text;
        });
        result = iniFileWithValue(result, group, write.first,
                                  same != file.values.keyValueEnd() ? same->second.stored : iniStoredValue(text));
    }
    if (!readsAsWritten(data, result, prefix, written))
        return std::nullopt;
    return result;
}

std::optional<QByteArray> iniFileWithout(QByteArrayView data, const QString& group, const QStringList& names)
{
    const QString prefix = group.isEmpty() ? QString() : group + u'/';
    QByteArray result = data.toByteArray();
    for (const QString& name : names) {
        const QByteArray before = result;
        const std::vector<ScannedLine> lines = scan(before);
        // From the last line on, so that the places of those before stay where the scan found them.
        for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
            if (!line->header && line->equals >= 0 && line->prefix == prefix && line->key(before) == name) {
                const qsizetype start = lineStart(before, line->start);
                result.remove(start, nextLineStart(before, line->start + line->size) - start);
            }
        }
    }
    if (!readsAsWritten(data, result, prefix, {}, names))
        return std::nullopt;
    return result;
}
