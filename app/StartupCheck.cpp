#include "StartupCheck.h"

#include "GameNumbers.h"
#include "Language.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Where Qt's default platform is X11 or Wayland; elsewhere it draws without a display variable.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
constexpr bool defaultPlatformNeedsDisplay = true;
#else
constexpr bool defaultPlatformNeedsDisplay = false;
#endif

// Everything said here is said before the application exists to translate it.
QString say(const Translation& language, const char* text)
{
    return language.text("StartupCheck", text);
}

#if defined(Q_OS_WIN)
QString needsDesktop(const Translation&)
{
    return {};
}

QString platformAdvice(const Translation& language)
{
    return say(language,
               QT_TRANSLATE_NOOP("StartupCheck",
                                 "Prüfe QT_QPA_PLATFORM, und ob der Ordner „platforms“ mit "
                                 "qwindows.dll neben derizi.exe liegt; sonst installiere das "
                                 "Spiel neu.\n"));
}
#else
QString needsDesktop(const Translation& language)
{
    return say(language,
               QT_TRANSLATE_NOOP("StartupCheck",
                                 "Tupfolino braucht eine grafische Arbeitsfläche (X11 oder "
                                 "Wayland). Starte das Spiel dort, zum Beispiel aus dem "
                                 "Anwendungsmenü.\n"));
}

QString platformAdvice(const Translation& language)
{
    return say(language, QT_TRANSLATE_NOOP("StartupCheck", "Prüfe QT_QPA_PLATFORM, DISPLAY und WAYLAND_DISPLAY.\n"))
        + needsDesktop(language);
}
#endif

// Only the variables that say which display Qt is to use, as requestedPlatforms() and displayVariables() below read
// them; a variable they come to read must be read here too. Copying the whole environment would take more of Qt than
// the game needs to start.
Environment displayEnvironment()
{
    Environment environment;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (qEnvironmentVariableIsSet(name))
            environment.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    }
    return environment;
}

QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// As Qt reads them: the last -platform on the command line wins over QT_QPA_PLATFORM, either may list
// fallbacks separated by ';', and each may carry options after a ':'. Empty means Qt's default.
QStringList requestedPlatforms(const QStringList& arguments, const Environment& environment)
{
    QString requested = environment.value(u"QT_QPA_PLATFORM"_s);
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == u"-platform" || arguments[i] == u"--platform")
            requested = arguments[++i];
    }
    QStringList platforms;
    for (const QString& platform : requested.split(u';', Qt::SkipEmptyParts))
        platforms += platform.section(u':', 0, 0).toLower();
    return platforms;
}

// The variables naming a display that a platform can use, one of them being enough.
QStringList displayVariables(const QString& platform)
{
    if (platform.isEmpty() && defaultPlatformNeedsDisplay)
        return {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s};
    if (platform.startsWith(u"xcb"))
        return {u"DISPLAY"_s};
    if (platform.startsWith(u"wayland"))
        return {u"WAYLAND_DISPLAY"_s};
    return {};
}

// The display variables of which not one is set, where every platform Qt may try needs one; empty when
// some platform has what it needs.
QStringList missingDisplay(const QStringList& arguments, const Environment& environment)
{
    QStringList platforms = requestedPlatforms(arguments, environment);
    if (platforms.isEmpty())
        platforms += QString();
    QStringList missing;
    for (const QString& platform : platforms) {
        const QStringList variables = displayVariables(platform);
        const bool usable = variables.isEmpty() || std::ranges::any_of(variables, [&](const QString& variable) {
                                return !environment.value(variable).isEmpty();
                            });
        if (usable)
            return {};
        for (const QString& variable : variables) {
            if (!missing.contains(variable))
                missing += variable;
        }
    }
    return missing;
}

QString noDisplayText(const QStringList& missing, const Translation& language)
{
    const QString what = missing.size() == 1
        ? say(language, QT_TRANSLATE_NOOP("StartupCheck", "%1 ist nicht gesetzt")).arg(missing.first())
        : say(language, QT_TRANSLATE_NOOP("StartupCheck", "weder %1 noch %2 ist gesetzt")).arg(missing[0], missing[1]);
    return say(language, QT_TRANSLATE_NOOP("StartupCheck", "derizi: Keine grafische Anzeige: %1.\n")).arg(what)
        + needsDesktop(language);
}

QString helpText(const Translation& language)
{
    //: The options' names are the program's and stay as they are; the descriptions line up below each other.
    return say(language,
               QT_TRANSLATE_NOOP("StartupCheck",
                                 "Aufruf: derizi [--help | --version | --spiel N]\n"
                                 "\n"
                                 "Tupfolino, ein Farbenrätsel: Finde die vier verborgenen Farben in "
                                 "höchstens neun Zeilen.\n"
                                 "\n"
                                 "  -h, --help     diese Hilfe zeigen und beenden\n"
                                 "  -v, --version  die Version zeigen und beenden\n"
                                 "      --spiel N  mit dem Spiel Nummer N (1 bis 999999) beginnen\n"
                                 "\n"
                                 "Dazu versteht derizi die üblichen Qt-Optionen, etwa -platform NAME.\n"))
        + needsDesktop(language);
}

// Qt's own options, which QApplication takes out of the command line only after the game has read it: those every Qt
// program takes in the documentation of the QGuiApplication and QApplication constructors; those of the xcb platform
// (-display, -name, -visual, -nograb, -dograb, and -geometry, -title and -icon for the -qwindow... ones); and the few
// more that Qt 6.4 takes too (-testability, the obsolete -qdevel and -qdebug).
enum class QtValue {
    None,
    // The next argument, whatever it is.
    Next,
    // After the name, which ends in '='.
    Attached,
};

struct QtOption {
    QLatin1StringView name;
    QtValue value;
};

constexpr QtOption qtOptions[] = {
    {"-platform"_L1, QtValue::Next},
    {"-platformpluginpath"_L1, QtValue::Next},
    {"-platformtheme"_L1, QtValue::Next},
    {"-plugin"_L1, QtValue::Next},
    {"-qwindowgeometry"_L1, QtValue::Next},
    {"-qwindowicon"_L1, QtValue::Next},
    {"-qwindowtitle"_L1, QtValue::Next},
    {"-reverse"_L1, QtValue::None},
    {"-session"_L1, QtValue::Next},
    {"-style"_L1, QtValue::Next},
    {"-style="_L1, QtValue::Attached},
    {"-stylesheet"_L1, QtValue::Next},
    {"-stylesheet="_L1, QtValue::Attached},
    {"-widgetcount"_L1, QtValue::None},
    {"-qmljsdebugger"_L1, QtValue::Next},
    {"-qmljsdebugger="_L1, QtValue::Attached},
    {"-testability"_L1, QtValue::None},
    {"-qdevel"_L1, QtValue::None},
    {"-qdebug"_L1, QtValue::None},
    {"-display"_L1, QtValue::Next},
    {"-name"_L1, QtValue::Next},
    {"-visual"_L1, QtValue::Next},
    {"-nograb"_L1, QtValue::None},
    {"-dograb"_L1, QtValue::None},
    {"-geometry"_L1, QtValue::Next},
    {"-title"_L1, QtValue::Next},
    {"-icon"_L1, QtValue::Next},
};

const QString gameOption = u"spiel"_s;

// The parser reads "-hv" as -h -v, so that "-spiel" is refused rather than taken for --spiel.
void addGameOptions(QCommandLineParser& parser)
{
    parser.addOptions({QCommandLineOption(QStringList {u"h"_s, u"help"_s}),
                       QCommandLineOption(QStringList {u"v"_s, u"version"_s}),
                       QCommandLineOption(gameOption, QString(), u"N"_s)});
}

bool waitsForGameNumber(const QCommandLineParser& parser)
{
    return parser.isSet(gameOption) && parser.values(gameOption).isEmpty();
}

// The first argument that the parser refuses on its own, other than a --spiel that waits for its number. The parser
// names only the letter of "-spiel" it stumbled on; this is the argument as the player typed it.
QString refusedOption(const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1)) {
        QCommandLineParser alone;
        addGameOptions(alone);
        if (!alone.parse({arguments.first(), argument}) && !waitsForGameNumber(alone))
            return argument;
    }
    return {};
}

// How the player gave the game's numbers, as the refusals name them.
QString typedGames(const QStringList& numbers)
{
    QStringList typed;
    for (const QString& number : numbers)
        typed += (u"--spiel "_s + number).trimmed();
    return typed.join(u' ');
}

enum class Asked { Play, Help, Version };

// What the command line asks of the game, or why the game refuses it: a refusal with %1 for what it names.
struct CommandLine {
    Asked asked = Asked::Play;
    int game = 0;
    const char* refusal = nullptr;
    QString refused;
};

const char* const noGameNumber =
    QT_TRANSLATE_NOOP("StartupCheck", "derizi: %1: Bitte eine Zahl von 1 bis 999999 eingeben.\n");

CommandLine readCommandLine(const QStringList& arguments)
{
    const QStringList ours = withoutQtOptions(arguments);
    // The usual start names nothing, and needs no parser to say so.
    if (ours.size() < 2)
        return {};
    QCommandLineParser parser;
    addGameOptions(parser);
    if (!parser.parse(ours)) {
        const QString option = refusedOption(ours);
        if (option.isEmpty())
            return {.refusal = noGameNumber, .refused = u"--spiel"_s};
        return {.refusal = QT_TRANSLATE_NOOP("StartupCheck", "derizi: Unbekannte Option „%1“.\n"), .refused = option};
    }
    if (!parser.positionalArguments().isEmpty())
        return {.refusal = QT_TRANSLATE_NOOP("StartupCheck", "derizi: Unerwartetes Argument „%1“.\n"),
                .refused = parser.positionalArguments().first()};
    const QStringList numbers = parser.values(gameOption);
    CommandLine line;
    for (const QString& number : numbers) {
        const auto game = parseGameNumber(number);
        if (!game)
            return {.refusal = noGameNumber, .refused = typedGames({number})};
        line.game = *game;
    }
    // Which of two games to start is no question to answer for the player.
    if (numbers.size() > 1)
        return {.refusal = QT_TRANSLATE_NOOP("StartupCheck", "derizi: %1: Bitte nur ein Spiel nennen.\n"),
                .refused = typedGames(numbers)};
    // The first of --help and --version answers.
    const QStringList names = parser.optionNames();
    const auto asked = std::ranges::find_if(names, [](const QString& name) { return name != gameOption; });
    if (asked != names.end())
        line.asked = *asked == u"h" || *asked == u"help" ? Asked::Help : Asked::Version;
    return line;
}

// Writes text to the stream, or where the program has no such stream, as a Windows program started from Explorer or
// the Start menu has none, shows it in a message box: an error with the error icon, anything else as information.
void tell(const QByteArray& text, const QString& boxText, std::FILE* stream)
{
#if defined(Q_OS_WIN)
    const HANDLE handle = GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(boxText.utf16()), L"Tupfolino",
                    MB_OK | (stream == stdout ? MB_ICONINFORMATION : MB_ICONERROR));
        return;
    }
#else
    Q_UNUSED(boxText);
#endif
    std::fputs(text.constData(), stream);
}

// Prepared before Qt starts, since the handler must not build text while Qt is failing.
QByteArray platformFailureText;
QString platformFailureBoxText;
QtMessageHandler qtMessageHandler = nullptr;

void endOnPlatformFailure(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        qtMessageHandler(type, context, message);
        return;
    }
    tell(platformFailureText, platformFailureBoxText, stderr);
    std::_Exit(1);
}

} // namespace

std::optional<EarlyAnswer> earlyAnswer(const QStringList& arguments, const Environment& environment,
                                       const Translation& language)
{
    const CommandLine line = readCommandLine(arguments);
    if (line.refusal)
        return EarlyAnswer {2, say(language, line.refusal).arg(line.refused)};
    if (line.asked == Asked::Help)
        return EarlyAnswer {0, helpText(language)};
    if (line.asked == Asked::Version)
        return EarlyAnswer {0, u"derizi (Tupfolino) %1\n"_s.arg(QStringLiteral(TUPFOLINO_VERSION))};
    const QStringList missing = missingDisplay(arguments, environment);
    if (missing.isEmpty())
        return std::nullopt;
    return EarlyAnswer {1, noDisplayText(missing, language)};
}

int firstGameNumber(const QStringList& arguments)
{
    return readCommandLine(arguments).game;
}

QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList left = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // Qt reads --name as -name.
        QStringView argument = arguments[i];
        if (argument.startsWith(u"--"))
            argument = argument.sliced(1);
        const auto* option = std::ranges::find_if(qtOptions, [&](const QtOption& option) {
            return option.value == QtValue::Attached ? argument.startsWith(option.name) : argument == option.name;
        });
        if (option == std::end(qtOptions))
            left += arguments[i];
        else if (option->value == QtValue::Next)
            ++i;
    }
    return left;
}

std::optional<int> answerBeforeStart(int argc, char* argv[], const Translation& language)
{
    const auto answer = earlyAnswer(argumentList(argc, argv), displayEnvironment(), language);
    if (!answer)
        return std::nullopt;
    tell(answer->text.toLocal8Bit(), answer->text, answer->exitStatus == 0 ? stdout : stderr);
    return answer->exitStatus;
}

std::unique_ptr<QApplication> startApplication(int& argc, char* argv[], const Translation& language)
{
    // Left to itself, Qt aborts here with English advice to reinstall the program.
    const QStringList platforms = requestedPlatforms(argumentList(argc, argv), displayEnvironment());
    QStringList quoted;
    for (const QString& platform : platforms)
        quoted += say(language, QT_TRANSLATE_NOOP("StartupCheck", "„%1“")).arg(platform);
    //: Follows "platform plug-in": the platforms asked for, in quotes and separated by commas.
    const QString requested = platforms.isEmpty()
        ? QString()
        : say(language, QT_TRANSLATE_NOOP("StartupCheck", " für %1")).arg(quoted.join(u", "));
    platformFailureBoxText = say(language,
                                 QT_TRANSLATE_NOOP("StartupCheck",
                                                   "derizi: Das Spiel kann kein Fenster öffnen: Qt fand kein nutzbares "
                                                   "Plattform-Plugin%1. "))
                                 .arg(requested)
        + platformAdvice(language);
    platformFailureText = platformFailureBoxText.toLocal8Bit();
    qtMessageHandler = qInstallMessageHandler(endOnPlatformFailure);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qtMessageHandler);
    return application;
}
