#include "StartupCheck.h"

#include "GameNumbers.h"
#include "Language.h"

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

QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// As Qt reads them: the last -platform on the command line wins over QT_QPA_PLATFORM, either may list
// fallbacks separated by ';', and each may carry options after a ':'. Empty means Qt's default.
QStringList requestedPlatforms(const QStringList& arguments, const QProcessEnvironment& environment)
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
QStringList missingDisplay(const QStringList& arguments, const QProcessEnvironment& environment)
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
                                 "      --version  die Version zeigen und beenden\n"
                                 "      --spiel N  mit dem Spiel Nummer N (1 bis 999999) beginnen\n"
                                 "\n"
                                 "Dazu versteht derizi die üblichen Qt-Optionen, etwa -platform NAME.\n"))
        + needsDesktop(language);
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

std::optional<EarlyAnswer> earlyAnswer(const QStringList& arguments, const QProcessEnvironment& environment,
                                       const Translation& language)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == u"--help" || argument == u"-h")
            return EarlyAnswer {0, helpText(language)};
        if (argument == u"--version")
            return EarlyAnswer {0, u"derizi (Tupfolino) %1\n"_s.arg(QStringLiteral(TUPFOLINO_VERSION))};
    }
    if (arguments.contains(u"--spiel"_s) && !firstGameNumber(arguments))
        return EarlyAnswer {
            2,
            say(language,
                QT_TRANSLATE_NOOP("StartupCheck", "derizi: --spiel: Bitte eine Zahl von 1 bis 999999 eingeben.\n"))};
    const QStringList missing = missingDisplay(arguments, environment);
    if (missing.isEmpty())
        return std::nullopt;
    return EarlyAnswer {1, noDisplayText(missing, language)};
}

int firstGameNumber(const QStringList& arguments)
{
    const qsizetype option = arguments.lastIndexOf(u"--spiel"_s);
    if (option < 0)
        return 0;
    return parseGameNumber(arguments.value(option + 1)).value_or(0);
}

std::optional<int> answerBeforeStart(int argc, char* argv[], const Translation& language)
{
    const auto answer = earlyAnswer(argumentList(argc, argv), QProcessEnvironment::systemEnvironment(), language);
    if (!answer)
        return std::nullopt;
    tell(answer->text.toLocal8Bit(), answer->text, answer->exitStatus == 0 ? stdout : stderr);
    return answer->exitStatus;
}

std::unique_ptr<QApplication> startApplication(int& argc, char* argv[], const Translation& language)
{
    // Left to itself, Qt aborts here with English advice to reinstall the program.
    const QStringList platforms =
        requestedPlatforms(argumentList(argc, argv), QProcessEnvironment::systemEnvironment());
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
