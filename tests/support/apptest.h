#pragma once

// The real application object for window tests, and a stand-in for the user's browser.

#include "app/korvaloapp.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QUrl>

#include <memory>

// The program as it starts, ending into a counter instead of the process.
struct Fixture
{
    int ends = 0;
    std::unique_ptr<KorvaloApp> app;

    explicit Fixture(const NumberFormat &format = NumberFormat::point())
    {
        app = std::make_unique<KorvaloApp>(QString(), format, [this] { ++ends; });
        app->start();
        QApplication::setActiveWindow(main());
    }
    MainWindow *main() const { return app->mainWindow(); }
    template <typename T = QWidget> T *child(const QString &name) const
    {
        auto *found = main()->findChild<T *>(name);
        Q_ASSERT(found);
        return found;
    }
    QString text(const QString &name) const { return child<QLabel>(name)->text(); }
};

// While it lives, addresses of the partner link's scheme are recorded, never opened: no test
// may start a real browser.
class BrowserStub : public QObject
{
    Q_OBJECT

public:
    BrowserStub() { QDesktopServices::setUrlHandler(scheme(), this, "open"); }
    ~BrowserStub() override { QDesktopServices::unsetUrlHandler(scheme()); }

    static QString scheme() { return QUrl(QStringLiteral(KORVALO_PARTNER_URL)).scheme(); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};
