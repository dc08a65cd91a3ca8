#include "app/korvaloapp.h"
#include "windows/clicklabel.h"
#include "windows/compactwindow.h"
#include "windows/keypresslineedit.h"
#include "windows/mainwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class CompactWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void opensWithStartValues_data();
    void opensWithStartValues();
    void coreChoiceRates_data();
    void coreChoiceRates();
    void fsbKeys_data();
    void fsbKeys();
    void keysAsPlatformsSendThem_data();
    void keysAsPlatformsSendThem();
    void ratingAboveLimitKeepsLabel();
    void multiplierItemsReadWithOwnSeparator_data();
    void multiplierItemsReadWithOwnSeparator();
    void closingReturnsToMainWindow_data();
    void closingReturnsToMainWindow();
    void commandLineWindowEndsProgram_data();
    void commandLineWindowEndsProgram();
    void amd64KeepsFamilyAndSocket();

private:
    // "MINI" clicks the main window's label; "mini" and "minieur" are command lines.
    CompactWindow *open(const QString &how, const NumberFormat &format = NumberFormat::point());
    template <typename T> T *compact(const char *name) const
    {
        return m_app->compactWindow()->findChild<T *>(QLatin1String(name));
    }
    QString mainText(const char *label) const
    {
        return m_app->mainWindow()->findChild<QLabel *>(QLatin1String(label))->text();
    }
    CpuSettings &settings() const { return m_app->mainWindow()->settings; }

    int m_ends = 0;
    std::unique_ptr<KorvaloApp> m_app;
};

namespace {

// Highlights the item in the open list and takes it with Enter, as a user would.
void choose(QComboBox *list, const QString &item)
{
    const int row = list->findText(item);
    QVERIFY2(row >= 0, qPrintable(item));
    QSignalSpy chosen(list, &QComboBox::activated);
    list->showPopup();
    list->view()->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(list->currentText(), item);
}

QStringList visibleWindows()
{
    QStringList names;
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        if (window->isVisible())
            names.append(window->objectName());
    }
    return names;
}

} // namespace

void CompactWindowTest::cleanup()
{
    m_app.reset();
    m_ends = 0;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

CompactWindow *CompactWindowTest::open(const QString &how, const NumberFormat &format)
{
    const QString commandLine = how == QLatin1String("MINI") ? QString() : how;
    m_app = std::make_unique<KorvaloApp>(commandLine, format, [this] { ++m_ends; });
    m_app->start();
    if (commandLine.isEmpty())
        QTest::mouseClick(m_app->mainWindow()->findChild<ClickLabel *>("Label9"), Qt::LeftButton);
    return m_app->compactWindow();
}

void CompactWindowTest::opensWithStartValues_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("reopen");
    QTest::addColumn<QString>("windowName");

    QTest::newRow("MINI on the main window") << "MINI" << false << "formmini";
    QTest::newRow("command line mini") << "mini" << false << "formmini";
    QTest::newRow("command line minieur") << "minieur" << false << "formminieur";
    QTest::newRow("second MINI after changes and BACK") << "MINI" << true << "formmini";
}

void CompactWindowTest::opensWithStartValues()
{
    QFETCH(QString, how);
    QFETCH(bool, reopen);
    QFETCH(QString, windowName);

    CompactWindow *window = open(how);
    QVERIFY(window);
    if (reopen) {
        choose(compact<QComboBox>("Combo1"), QStringLiteral("Barton"));
        choose(compact<QComboBox>("Combo2"), QStringLiteral("13"));
        QTest::keyClicks(compact<QLineEdit>("Text3"), QStringLiteral("\b166"));
        QCOMPARE(compact<QLineEdit>("Text3")->text(), QStringLiteral("166"));
        QTest::mouseClick(compact<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(!m_app->compactWindow());
        QTest::mouseClick(m_app->mainWindow()->findChild<ClickLabel *>("Label9"), Qt::LeftButton);
        window = m_app->compactWindow();
        QVERIFY(window);
    }

    QCOMPARE(window->objectName(), windowName);
    QCOMPARE(window->windowTitle(), QStringLiteral("Korvalo Mini"));
    QCOMPARE(visibleWindows(), QStringList{windowName});
    QCOMPARE(compact<QComboBox>("Combo1")->currentText(), QStringLiteral("Palomino"));
    QCOMPARE(compact<QLineEdit>("Text3")->text(), QStringLiteral("133"));
    QCOMPARE(compact<QComboBox>("Combo2")->currentIndex(), -1);
    QCOMPARE(compact<QLabel>("Label3")->text(), QStringLiteral("1800+"));

    QVERIFY(settings().cpufsb.isNumber() && settings().cpufsb.equals(133, NumberFormat::point()));
    QVERIFY(settings().multi.isNumber() && settings().multi.equals(11.5, NumberFormat::point()));
    QCOMPARE(settings().cputype, CoreType::PalominoThoroughbred);
    QVERIFY(settings().fmopen.equals(1, NumberFormat::point()));

    // BACK first, then the keyboard order through the box and both lists.
    QCOMPARE(window->focusWidget(), compact<QWidget>("Command1"));
    QStringList order;
    for (QWidget *w = compact<QWidget>("Command1"); order.size() < 4; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            order.append(w->objectName());
    }
    QCOMPARE(order, (QStringList{"Command1", "Text3", "Combo2", "Combo1"}));
}

void CompactWindowTest::coreChoiceRates_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<CoreType>("core");
    QTest::addColumn<QString>("rating");

    QTest::newRow("Morgan") << QStringList{"Morgan"} << CoreType::Morgan << "1400+";
    QTest::newRow("Barton") << QStringList{"Barton"} << CoreType::Barton << "2000+";
    QTest::newRow("AMD64") << QStringList{"AMD64"} << CoreType::Amd64 << "2700+";
    QTest::newRow("T-Bred after Morgan")
        << QStringList{"Morgan", "T-Bred"} << CoreType::PalominoThoroughbred << "1800+";
    QTest::newRow("Palomino after Barton")
        << QStringList{"Barton", "Palomino"} << CoreType::PalominoThoroughbred << "1800+";
}

void CompactWindowTest::coreChoiceRates()
{
    QFETCH(QStringList, choices);
    QFETCH(CoreType, core);
    QFETCH(QString, rating);

    QVERIFY(open(QStringLiteral("MINI")));
    for (const QString &choice : std::as_const(choices))
        choose(compact<QComboBox>("Combo1"), choice);

    QCOMPARE(settings().cputype, core);
    QCOMPARE(compact<QLabel>("Label3")->text(), rating);
}

void CompactWindowTest::fsbKeys_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("cpufsb");
    QTest::addColumn<bool>("fsbTyped");
    QTest::addColumn<QString>("rating");

    const auto typed = [](std::initializer_list<Qt::Key> keys, Qt::KeyboardModifiers last = {}) {
        QTestEventList list;
        for (auto it = keys.begin(); it != keys.end(); ++it)
            list.addKeyClick(*it, std::next(it) == keys.end() ? last : Qt::NoModifier);
        return list;
    };
    const Qt::Key bs = Qt::Key_Backspace;

    QTest::newRow("Backspace in 133 empties the box") << typed({bs}) << ""
                                                      << "133" << false << "1800+";
    QTest::newRow("FSB 1 is too short to rate") << typed({bs, Qt::Key_1}) << "1"
                                                << "1" << true << "1800+";
    QTest::newRow("FSB 15 is too short to rate") << typed({bs, Qt::Key_1, Qt::Key_5}) << "15"
                                                 << "15" << true << "1800+";
    QTest::newRow("FSB 150 rates 2100+") << typed({bs, Qt::Key_1, Qt::Key_5, Qt::Key_0}) << "150"
                                         << "150" << true << "2100+";
    QTest::newRow("letter empties the box, FSB keeps 15")
        << typed({bs, Qt::Key_1, Qt::Key_5, Qt::Key_X}) << ""
        << "15" << true << "1800+";
    QTest::newRow("fourth digit is refused")
        << typed({bs, Qt::Key_1, Qt::Key_5, Qt::Key_0, Qt::Key_7}) << "150"
        << "150" << true << "2100+";
    QTest::newRow("letter in the full box is refused") << typed({Qt::Key_X}) << "133"
                                                       << "133" << false << "1800+";
    QTest::newRow("Delete after a refused letter empties the box")
        << typed({Qt::Key_X, Qt::Key_Home, Qt::Key_Delete}) << ""
        << "133" << false << "1800+";
    QTest::newRow("Delete after digits edits the box")
        << typed({bs, Qt::Key_1, Qt::Key_5, Qt::Key_0, Qt::Key_Home, Qt::Key_Delete}) << "50"
        << "50" << true << "2100+";
    QTest::newRow("cursor keys and Shift keep the digit mark")
        << typed({bs, Qt::Key_1, Qt::Key_5, Qt::Key_0, Qt::Key_Left, Qt::Key_Shift, Qt::Key_Left,
                  Qt::Key_Delete})
        << "10"
        << "10" << true << "2100+";
    QTest::newRow("Ctrl+V pastes as a non-digit and empties the box")
        << typed({bs, Qt::Key_1, Qt::Key_V}, Qt::ControlModifier) << ""
        << "1" << true << "1800+";
}

void CompactWindowTest::fsbKeys()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QString, box);
    QFETCH(QString, cpufsb);
    QFETCH(bool, fsbTyped);
    QFETCH(QString, rating);

    QGuiApplication::clipboard()->setText(QStringLiteral("50"));
    QVERIFY(open(QStringLiteral("MINI")));
    auto *text3 = compact<QLineEdit>("Text3");
    keys.simulate(text3);

    QCOMPARE(text3->text(), box);
    QCOMPARE(settings().cpufsb.toText(NumberFormat::point()), cpufsb);
    QCOMPARE(settings().cpufsb.isText(), fsbTyped);
    QCOMPARE(compact<QLabel>("Label3")->text(), rating);
}

void CompactWindowTest::keysAsPlatformsSendThem_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromStart");
    QTest::addColumn<QString>("box");

    QTest::newRow("Backspace without text still empties the box")
        << Qt::Key_Backspace << QString() << false << "";
    QTest::newRow("Delete carrying DEL raises no key press")
        << Qt::Key_Delete << QStringLiteral("\x7f") << true << "33";
}

void CompactWindowTest::keysAsPlatformsSendThem()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(bool, fromStart);
    QFETCH(QString, box);

    QVERIFY(open(QStringLiteral("MINI")));
    auto *text3 = compact<QLineEdit>("Text3");
    // A refused digit leaves the mark of a digit, so only this key's own code can empty the box.
    QTest::keyClick(text3, Qt::Key_1);
    if (fromStart)
        QTest::keyClick(text3, Qt::Key_Home);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(text3, &press);

    QCOMPARE(text3->text(), box);
    QCOMPARE(compact<QLabel>("Label3")->text(), QStringLiteral("1800+"));
}

void CompactWindowTest::ratingAboveLimitKeepsLabel()
{
    QVERIFY(open(QStringLiteral("MINI")));
    QTest::keyClicks(compact<QLineEdit>("Text3"), QStringLiteral("\b999"));
    QCOMPARE(compact<QLabel>("Label3")->text(), QStringLiteral("16400+"));

    choose(compact<QComboBox>("Combo2"), QStringLiteral("24"));

    QCOMPARE(compact<QLabel>("Label3")->text(), QStringLiteral("16400+"));
    QCOMPARE(m_app->mainWindow()->ratingText(), QStringLiteral("BAD+"));
}

void CompactWindowTest::multiplierItemsReadWithOwnSeparator_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("commaLocale");

    QTest::newRow("formmini 11.5 under a point locale") << "mini" << QChar(u'.') << false;
    QTest::newRow("formmini 11.5 under a comma locale") << "mini" << QChar(u'.') << true;
    QTest::newRow("formminieur 11,5 under a point locale") << "minieur" << QChar(u',') << false;
    QTest::newRow("formminieur 11,5 under a comma locale") << "minieur" << QChar(u',') << true;
}

void CompactWindowTest::multiplierItemsReadWithOwnSeparator()
{
    QFETCH(QString, commandLine);
    QFETCH(QChar, separator);
    QFETCH(bool, commaLocale);

    const NumberFormat format = commaLocale ? NumberFormat::comma() : NumberFormat::point();
    QVERIFY(open(commandLine, format));
    auto *combo2 = compact<QComboBox>("Combo2");
    QCOMPARE(combo2->count(), 39);
    QCOMPARE(combo2->itemText(0), QStringLiteral("5"));
    QCOMPARE(combo2->itemText(1), QStringLiteral("5") + separator + u'5');
    QCOMPARE(combo2->itemText(38), QStringLiteral("24"));

    choose(combo2, QStringLiteral("24"));
    QCOMPARE(compact<QLabel>("Label3")->text(), QStringLiteral("3800+"));
    choose(combo2, QStringLiteral("11") + separator + u'5');

    QVERIFY(settings().multi.isNumber());
    QCOMPARE(settings().multi.toNumber(format), 11.5);
    QCOMPARE(compact<QLabel>("Label3")->text(), QStringLiteral("1800+"));
    QCOMPARE(mainText("Label4"), QStringLiteral("1529MHz"));
}

void CompactWindowTest::closingReturnsToMainWindow_data()
{
    QTest::addColumn<bool>("byBack");

    QTest::newRow("BACK") << true;
    QTest::newRow("close box") << false;
}

void CompactWindowTest::closingReturnsToMainWindow()
{
    QFETCH(bool, byBack);

    CompactWindow *window = open(QStringLiteral("MINI"));
    QVERIFY(window);
    if (byBack)
        QTest::mouseClick(compact<QPushButton>("Command1"), Qt::LeftButton);
    else
        window->close();

    QVERIFY(!m_app->compactWindow());
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("Form1")});
    QCOMPARE(m_app->mainWindow()->ratingText(), QStringLiteral("1800+"));
    QCOMPARE(mainText("Label4"), QStringLiteral("1529MHz"));
    QCOMPARE(mainText("Label2"), QStringLiteral("12.5x"));
    QVERIFY(settings().fmopen.equals(0, NumberFormat::point()));
    QCOMPARE(m_ends, 0);
    QVERIFY(!m_app->hasEnded());
}

void CompactWindowTest::commandLineWindowEndsProgram_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("byBack");

    QTest::newRow("mini by BACK") << "mini" << true;
    QTest::newRow("mini by its close box") << "mini" << false;
    QTest::newRow("minieur by BACK") << "minieur" << true;
    QTest::newRow("minieur by its close box") << "minieur" << false;
}

void CompactWindowTest::commandLineWindowEndsProgram()
{
    QFETCH(QString, commandLine);
    QFETCH(bool, byBack);

    CompactWindow *window = open(commandLine);
    QVERIFY(window);
    QCOMPARE(m_ends, 0);
    if (byBack)
        QTest::mouseClick(compact<QPushButton>("Command1"), Qt::LeftButton);
    else
        window->close();

    QCOMPARE(m_ends, 1);
    QVERIFY(m_app->hasEnded());
    QCOMPARE(visibleWindows(), QStringList());
}

void CompactWindowTest::amd64KeepsFamilyAndSocket()
{
    QVERIFY(open(QStringLiteral("MINI")));
    choose(compact<QComboBox>("Combo1"), QStringLiteral("AMD64"));
    QTest::mouseClick(compact<QPushButton>("Command1"), Qt::LeftButton);

    QCOMPARE(m_app->mainWindow()->ratingText(), QStringLiteral("2700+"));
    QCOMPARE(mainText("Label5"),
             QStringLiteral("AMD AthlonXP 2700+, 256KB L2, 266MHz bus, Socket A interface"));
}

QTEST_MAIN(CompactWindowTest)
#include "tst_compactwindow.moc"
