#include "app/korvaloapp.h"
#include "cli/terminal.h"
#include "windows/skinstyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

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

} // namespace

int main(int argc, char *argv[])
{
    // Options mean the terminal mode: no GUI application, so no display and no platform plugin.
    if (Terminal::wanted(argc, argv)) {
        QCoreApplication app(argc, argv);
        return Terminal::run(QCoreApplication::arguments(), Terminal::standardStreams());
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvalo"));
    QApplication::setDesktopFileName(QStringLiteral("org.korvalo.Korvalo"));
    // Every window shows it, the main window in the task bar.
    QApplication::setWindowIcon(programIcon());
    // Hidden windows (the decoder keeps ticking) must not keep the program alive, and the
    // program ends only by its own rules.
    QApplication::setQuitOnLastWindowClosed(false);

    KorvaloApp korvalo(KorvaloApp::commandLineFrom(QApplication::arguments()),
                       NumberFormat::system());
    korvalo.start();
    return QApplication::exec();
}
