/*
 * Checks that clicking the main window's logo label with either mouse button, on a desktop where
 * the partner link cannot be opened, shows a message box owned by the main window. The box must
 * name the partner address and mention a browser, and must have only an Ok button and no icon.
 */
#include "support/korvalotest.h"
#include "widgets/clicklabel.h"
#include "windows/mainwindow.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

using namespace KorvaloTest;

namespace {

// A desktop on which no browser can be started: the partner site's scheme goes to a handler
// that cannot take it, so opening it fails as it does without a browser.
class NoBrowser : public QObject
{
    Q_OBJECT

public:
    // Registers this object as the handler for the stub scheme under a slot name it does not have,
    // so QDesktopServices cannot invoke it and opening the link fails; the destructor removes the
    // handler so it cannot reach other tests.
    NoBrowser() { QDesktopServices::setUrlHandler(BrowserStub::scheme(), this, "absent"); }
    ~NoBrowser() override { QDesktopServices::unsetUrlHandler(BrowserStub::scheme()); }
};

} // namespace

class TestPartnerLink : public QObject
{
    Q_OBJECT

private slots:
    void noBrowserIsSaidWithTheAddress_data();
    void noBrowserIsSaidWithTheAddress();
};

void TestPartnerLink::noBrowserIsSaidWithTheAddress_data()
{
    QTest::addColumn<int>("button");

    QTest::newRow("left button") << int(Qt::LeftButton);
    QTest::newRow("right button") << int(Qt::RightButton);
}

void TestPartnerLink::noBrowserIsSaidWithTheAddress()
{
    QFETCH(int, button);
    Fixture f;
    NoBrowser noBrowser;
    // The failed invocation makes Qt print a warning containing this text; ignoring it stops the
    // test from reporting an unexpected warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method")));

    QString title, text;
    QMessageBox::StandardButtons buttons;
    // Each of these starts at a value the box must change, so the checks fail if no box ever
    // appears.
    QMessageBox::Icon icon = QMessageBox::Question;
    QWidget *owner = nullptr;
    // Set up before the click because the modal box blocks; the callback records the box's
    // properties and then closes it with Ok.
    const auto poll = whenModal<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        buttons = box->standardButtons();
        icon = box->icon();
        owner = box->parentWidget();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    FIND_CHILD(ClickLabel, logo, f.main(), "Picture1");
    // Press and release are sent separately so that the label sees a full click with the chosen
    // button.
    QTest::mousePress(logo, Qt::MouseButton(button));
    QTest::mouseRelease(logo, Qt::MouseButton(button));

    QCOMPARE(title, QStringLiteral("Korvalo"));
    QVERIFY2(text.contains(QStringLiteral(KORVALO_PARTNER_URL)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("browser")), qPrintable(text));
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(owner, f.main());
    QCOMPARE(f.ends, 0);
}

QTEST_MAIN(TestPartnerLink)
#include "tst_partnerlink.moc"
