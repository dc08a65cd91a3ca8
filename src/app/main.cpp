#include "korvaloapp.h"
#include "languages.h"
#include "skin/skinstyle.h"
#include "terminal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KORVALO_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVALO_LEAK_CHECK 1
#endif
#endif
#ifdef KORVALO_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The program's icon, drawn once and scaled down to the sizes Qt's X11 back end would draw a
// scalable icon at. An SVG icon would load the icon-engine plugin and be drawn at every size
// before the main window could appear.
QIcon programIcon()
{
    const QPixmap large = Skin::art(QStringLiteral("korvalo"), QSize(128, 128), 1.0);
    QIcon icon(large);
    for (const int side : {64, 32, 16})
        icon.addPixmap(large.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return icon;
}

// Ends the process with `code` now, without the toolkit's clean-up. Qt 6.4's Wayland client
// can hang for good while it takes its display connection down, after everything of the
// program's own is done; the compositor tidies up after a client that is gone.
[[noreturn]] void endNow(int code)
{
    std::fflush(nullptr);
#ifdef KORVALO_LEAK_CHECK
    // _exit skips the sanitizer's own check at exit: run it here.
    __lsan_do_leak_check();
#endif
    _exit(code);
}

// A standard stream the caller closed keeps its number: a file of the toolkit's own (the event
// loop's wake-up descriptor) would otherwise take it, and results would be written into that.
// /dev/null held the wrong way round fails every read or write as the closed stream did.
void holdClosedStandardStreams()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            dup2(held, fd);
            close(held);
        }
    }
}

// Qt's messages while the application is being built, held back: when no platform can start
// (no display over ssh or in a container), one line of the program's own says so instead of
// Qt's several lines and an abort with a core dump.
namespace StartMessages {

struct Held
{
    QtMsgType type;
    const char *category;
    const char *file;
    int line;
    const char *function;
    QString message;
};
std::vector<Held> held;
QtMessageHandler previous = nullptr;

void hold(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        held.push_back(
            {type, context.category, context.file, context.line, context.function, message});
        return;
    }
    // What the user asked to see (QT_DEBUG_PLUGINS, logging rules) still goes out.
    qInstallMessageHandler(previous);
    for (const Held &h : held) {
        if (h.type == QtDebugMsg)
            qt_message_output(h.type, {h.file, h.line, h.function, h.category}, h.message);
    }
    const QString text =
        u"korvalo: "_s +
        Languages::translateEarly(
            "korvalo-cli",
            QT_TRANSLATE_NOOP("korvalo-cli",
                              "no display found; run 'korvalo --help' for the terminal mode")) +
        u'\n';
    const QByteArray bytes = text.toUtf8();
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, bytes.data(), bytes.size());
    endNow(1);
}

void start()
{
    previous = qInstallMessageHandler(hold);
}

// The application is up: Qt's messages go out as they came, and from now on as they come.
void release()
{
    qInstallMessageHandler(previous);
    for (const Held &h : std::exchange(held, {}))
        qt_message_output(h.type, {h.file, h.line, h.function, h.category}, h.message);
}

} // namespace StartMessages

} // namespace

int main(int argc, char *argv[])
{
    holdClosedStandardStreams();
    // Options mean the terminal mode: no GUI application, so no display and no platform plugin.
    if (Terminal::wanted(argc, argv)) {
        QCoreApplication app(argc, argv);
        Languages::install(&app); // for --help; results stay in English
        return Terminal::run(QCoreApplication::arguments(), Terminal::standardStreams());
    }

    // Qt's options are no part of the command line, also those the platform in use leaves
    // in argv (-display without X11).
    const QStringList words = Terminal::withoutToolkitOptions(argc, argv);
    StartMessages::start();
    QApplication app(argc, argv);
    StartMessages::release();
    Languages::install(&app);
    QApplication::setApplicationName(QStringLiteral("Korvalo"));
    QApplication::setDesktopFileName(QStringLiteral("org.korvalo.Korvalo"));
    // Every window shows it, the main window in the task bar.
    QApplication::setWindowIcon(programIcon());
    // Hidden windows (the decoder keeps ticking) must not keep the program alive, and the
    // program ends only by its own rules.
    QApplication::setQuitOnLastWindowClosed(false);

    KorvaloApp korvalo(KorvaloApp::commandLineFrom(words), NumberFormat::system());
    korvalo.start();
    const int code = QApplication::exec();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        endNow(code);
    return code;
}
