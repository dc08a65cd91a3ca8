#include "app/korvaloapp.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvalo"));
    QApplication::setDesktopFileName(QStringLiteral("org.korvalo.Korvalo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/korvalo.svg")));
    // Hidden windows (the decoder keeps ticking) must not keep the program alive, and the
    // program ends only by its own rules.
    QApplication::setQuitOnLastWindowClosed(false);

    KorvaloApp korvalo(KorvaloApp::commandLineFrom(QApplication::arguments()),
                       NumberFormat::system());
    korvalo.start();
    return QApplication::exec();
}
