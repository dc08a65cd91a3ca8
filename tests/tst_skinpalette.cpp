/*
 * Checks that every text in the skin windows keeps enough contrast against the art behind it, with
 * a light desktop palette and with a dark one set either before or after a window opens, and that
 * framed windows take the dark desktop palette while a skin window keeps its own.
 * SkinWindowUnderTest opens one window and fills its texts. shownTexts then collects each visible
 * label, radio button and line edit with its drawing colour and letter area.
 * grabWithAndWithoutTexts grabs the window with and without those texts, and lowestContrast
 * compares the text colour with the art wherever the two grabs differ. The application palette is
 * saved once in initTestCase and restored by cleanup, so each data row starts from the desktop's
 * own palette.
 */
#include "support/contrast.h"
#include "support/korvalotest.h"
#include "widgets/clicklabel.h"
#include "windows/aboutwindow.h"
#include "windows/compactwindow.h"
#include "windows/cputypewindow.h"
#include "windows/decoderwindow.h"
#include "windows/mainwindow.h"
#include "windows/secretwindow.h"
#include "windows/stockchartwindow.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace KorvaloTest;

namespace {

// A dark desktop as Qt's Fusion style draws one: light text on dark grey.
QPalette darkPalette()
{
    // All three colour groups get the same colours, except that the disabled group draws
    // WindowText, Text and ButtonText in grey; PlaceholderText is grey in every group.
    QPalette p;
    const QColor text(Qt::white);
    const QColor grey(127, 127, 127);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, QColor(53, 53, 53));
        p.setColor(group, QPalette::WindowText, disabled ? grey : text);
        p.setColor(group, QPalette::Base, QColor(42, 42, 42));
        p.setColor(group, QPalette::AlternateBase, QColor(66, 66, 66));
        p.setColor(group, QPalette::Text, disabled ? grey : text);
        p.setColor(group, QPalette::Button, QColor(53, 53, 53));
        p.setColor(group, QPalette::ButtonText, disabled ? grey : text);
        p.setColor(group, QPalette::Light, QColor(80, 80, 80));
        p.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        p.setColor(group, QPalette::Mid, QColor(44, 44, 44));
        p.setColor(group, QPalette::Dark, QColor(35, 35, 35));
        p.setColor(group, QPalette::Shadow, QColor(20, 20, 20));
        p.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        p.setColor(group, QPalette::HighlightedText, Qt::black);
        p.setColor(group, QPalette::PlaceholderText, grey);
    }
    return p;
}

// One skin window as a user sees it, with its texts filled in.
struct SkinWindowUnderTest
{
    // Declared before secondary, so secondary is destroyed first, while the fixture's main window
    // still exists.
    Fixture fixture;
    // Holds the window made for Form2 to Form5; it stays null for Form1 or any other name, so
    // window() falls back to the main window.
    std::unique_ptr<QWidget> secondary;

    // A failing QVERIFY here only returns from the constructor and records the failure; the object
    // is still built, and the test goes on with whatever window was made.
    explicit SkinWindowUnderTest(const QString &name)
    {
        MainWindow *main = fixture.main();
        if (name == QLatin1String("Form2")) {
            secondary = std::make_unique<CpuTypeWindow>(main, fixture.model());
        } else if (name == QLatin1String("Form3")) {
            // Form3 is the only window that gets Form_Load called before it is shown.
            auto chart = std::make_unique<StockChartWindow>(main, fixture.model());
            chart->Form_Load();
            secondary = std::move(chart);
        } else if (name == QLatin1String("Form4")) {
            secondary = std::make_unique<DecoderWindow>(main);
        } else if (name == QLatin1String("Form5")) {
            secondary = std::make_unique<AboutWindow>(main);
        }
        if (secondary)
            secondary->show();
        // Waits until the window under test, secondary or main, is exposed; the clicks, key
        // presses and grabs that follow need it on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // For Form3, Option7 is clicked and the test waits up to 2000 ms for one Timer1 timeout,
        // so the timer has run at least once after the choice before texts are measured.
        if (name == QLatin1String("Form3")) {
            QTest::mouseClick(window()->findChild<QRadioButton *>(QStringLiteral("Option7")),
                              Qt::LeftButton);
            QSignalSpy tick(window()->findChild<QTimer *>(QStringLiteral("Timer1")),
                            &QTimer::timeout);
            QVERIFY(tick.wait(2000));
        }
        if (name == QLatin1String("Form4")) {
            // boxes and lines are paired by index: lines[0] is typed into Text1, and so on.
            const char *const boxes[] = {"Text1", "Text2", "Text3"};
            const char *const lines[] = {"AXDA2400DKV3C", "7654321260789X", "AIUHB0310MPMW"};
            for (int i = 0; i < 3; ++i)
                QTest::keyClicks(window()->findChild<QLineEdit *>(QLatin1String(boxes[i])),
                                 QLatin1String(lines[i]));
            // One Timer1 timeout after the typing means the timer has run once on the filled
            // boxes.
            QSignalSpy tick(window()->findChild<QTimer *>(QStringLiteral("Timer1")),
                            &QTimer::timeout);
            QVERIFY(tick.wait(2000));
        }
    }
    // Returns the secondary window when one was made, otherwise the fixture's main window.
    QWidget *window() const { return secondary ? secondary.get() : fixture.main(); }
};

// A text on the window: the colour it is drawn in and where its letters stand.
struct ShownText
{
    // Not owned; it points into the window being measured and is used again to blank and restore
    // its text.
    QWidget *widget;
    // The palette colour the text is drawn in, taken from the widget's foreground role or, for a
    // line edit, from Text.
    QColor colour;
    QRect area; // window coordinates
};

// Joins the alignment with TextWordWrap when wrap is set, lets the widget's font metrics lay the
// text out in box, and clips the result to box. For example, a 200 x 20 box with a left-aligned
// text 50 px wide gives a rect about 50 px wide starting at the box's left edge.
QRect letters(const QWidget *widget, QRect box, Qt::Alignment alignment, const QString &text,
              bool wrap)
{
    const int flags = int(alignment) | (wrap ? Qt::TextWordWrap : 0);
    return widget->fontMetrics().boundingRect(box, flags, text).intersected(box);
}

// Walks every descendant of window and skips any widget that would be hidden when window is shown.
// Labels with text, radio buttons and line edits give one entry each; every other widget is
// skipped. The area is measured in widget coordinates and then moved to window coordinates through
// mapTo on its top-left corner.
QList<ShownText> shownTexts(QWidget *window)
{
    QList<ShownText> texts;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const QPalette &palette = widget->palette();
        QRect area;
        QColor colour = palette.color(widget->foregroundRole());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue;
            // contentsRect leaves out the label's frame and margins, so the letters are laid out
            // where the label draws them.
            area = letters(label, label->contentsRect(), label->alignment(), label->text(),
                           label->wordWrap());
        } else if (auto *option = qobject_cast<QRadioButton *>(widget)) {
            // The style computes the radio button's contents rectangle from an option filled from
            // the button. The text is then laid out left-aligned and vertically centred inside it,
            // without wrapping.
            QStyleOptionButton opt;
            opt.initFrom(option);
            opt.text = option->text();
            const QRect contents =
                option->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, option);
            area =
                letters(option, contents, Qt::AlignLeft | Qt::AlignVCenter, option->text(), false);
        } else if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            // A line edit draws its typed text in the Text role, not in its foreground role.
            colour = palette.color(QPalette::Text);
            // The whole box inset by 3 px on each side, not the measured text; only pixels that
            // change when the text is blanked count later.
            area = box->rect().adjusted(3, 3, -3, -3);
        } else {
            continue;
        }
        texts.append({widget, colour, QRect(widget->mapTo(window, area.topLeft()), area.size())});
    }
    return texts;
}

// The window as it looks, and as it looks with every text taken away: its art and the fills of
// opaque controls. No focus, so no cursor or focus mark stands where a text was.
struct Grabs
{
    QImage shown;
    QImage art;
};

Grabs grabWithAndWithoutTexts(QWidget *window, const QList<ShownText> &texts)
{
    // Focus is cleared before either grab, so a cursor or focus mark cannot differ between the two
    // images and pass for letters.
    if (QWidget *focus = window->focusWidget())
        focus->clearFocus();
    const auto grab = [window] {
        // RGB32 gives both grabs the same pixel format, so pixels can be compared value by value.
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    Grabs grabs;
    grabs.shown = grab();
    QList<QString> saved;
    // Puts text into the widget and returns the text it held. Any other widget type is left alone
    // and gets an empty string back, though shownTexts only yields the three types handled here.
    const auto swapText = [](QWidget *widget, const QString &text) {
        QString old;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            old = label->text();
            label->setText(text);
        } else if (auto *option = qobject_cast<QRadioButton *>(widget)) {
            old = option->text();
            option->setText(text);
        } else if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            old = box->text();
            box->setText(text);
        }
        return old;
    };
    for (const ShownText &t : texts)
        saved << swapText(t.widget, QString());
    grabs.art = grab();
    for (qsizetype i = 0; i < texts.size(); ++i)
        swapText(texts[i].widget, saved[i]);
    return grabs;
}

// The weakest contrast between the text's colour and the art under any pixel its letters
// cover. Where a glyph edge lies on a light rim of the art, that counts too. Letters that leave
// no pixel changed are not seen at all.
double lowestContrast(const ShownText &text, const Grabs &grabs)
{
    // If no pixel in the area changed, this starting value of 1 is returned, and the caller tests
    // it against the required ratio like any other.
    double lowest = 1;
    bool seen = false;
    // The area is clipped to the image, so pixel() and pixelColor() are never asked for points
    // outside it.
    const QRect area = text.area.intersected(grabs.art.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // A pixel that looks the same with and without the text carries no letter.
            if (grabs.shown.pixel(x, y) == grabs.art.pixel(x, y))
                continue;
            const double ratio = Contrast::ratio(text.colour, grabs.art.pixelColor(x, y));
            // The first changed pixel replaces the starting value; later ones keep the minimum.
            // For example, changed pixels with ratios 7.0, 3.2 and 5.1 give 3.2.
            lowest = seen ? std::min(lowest, ratio) : ratio;
            seen = true;
        }
    }
    return lowest;
}

} // namespace

class TestSkinPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextReadsAgainstItsArt_data();
    void everyTextReadsAgainstItsArt();
    void framedWindowsFollowTheDesktop();

private:
    QPalette m_desktop;
    BrowserStub m_urls;
};

void TestSkinPalette::initTestCase()
{
    // Saved before any data row changes the palette, so cleanup can bring back the desktop's own.
    m_desktop = QApplication::palette();
}

void TestSkinPalette::cleanup()
{
    // Runs after each data row, so a dark palette set by one row is gone before the next "light"
    // row builds its window.
    QApplication::setPalette(m_desktop);
}

void TestSkinPalette::everyTextReadsAgainstItsArt_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("desktop");

    // Five windows times three desktop cases make 15 rows, such as "decoder, light desktop"; the
    // window column carries the form name that SkinWindowUnderTest expects.
    const char *const windows[][2] = {{"Form1", "main window"},
                                      {"Form2", "CPU type chooser"},
                                      {"Form3", "stock chart"},
                                      {"Form4", "decoder"},
                                      {"Form5", "about"}};
    for (const auto &w : windows) {
        for (const char *desktop : {"light", "dark from the start", "dark after opening"})
            QTest::addRow("%s, %s desktop", w[1], desktop) << w[0] << desktop;
    }
}

void TestSkinPalette::everyTextReadsAgainstItsArt()
{
    QFETCH(QString, window);
    QFETCH(QString, desktop);

    // For "dark from the start" the palette is set before the window is built; for "dark after
    // opening" it is set after the window is shown, and processEvents delivers the palette change
    // before anything is measured.
    if (desktop == QLatin1String("dark from the start"))
        QApplication::setPalette(darkPalette());
    SkinWindowUnderTest shown(window);
    if (desktop == QLatin1String("dark after opening")) {
        QApplication::setPalette(darkPalette());
        QCoreApplication::processEvents();
    }

    const QList<ShownText> texts = shownTexts(shown.window());
    // At least three texts must be found, so a window that yields few or no texts cannot pass by
    // having nothing to check.
    QVERIFY(texts.size() >= 3);
    const Grabs grabs = grabWithAndWithoutTexts(shown.window(), texts);
    // Starts at 21 and only goes down through std::min; it is reported at the end and not tested.
    double weakest = 21;
    for (const ShownText &text : texts) {
        const double ratio = lowestContrast(text, grabs);
        const QString name = text.widget->objectName();
        const double required = Contrast::requiredForAA(text.widget->font());
        const QString seen = QStringLiteral("%1: %2:1 against its art, AA asks %3:1")
                                 .arg(name)
                                 .arg(ratio, 0, 'f', 2)
                                 .arg(required);
        QVERIFY2(ratio >= required, qPrintable(seen));
        // Reached only when the ratio met the font's requirement, so this logs texts that pass
        // under 4.5:1.
        if (ratio < 4.5)
            qInfo("large text %s", qPrintable(seen));
        weakest = std::min(weakest, ratio);
    }
    qInfo("weakest text: %.2f:1", weakest);
}

void TestSkinPalette::framedWindowsFollowTheDesktop()
{
    const QPalette dark = darkPalette();
    // The dark palette is set before the fixture builds its windows.
    QApplication::setPalette(dark);
    Fixture f;
    // A window counts as dark when its Window and WindowText colours both equal the dark
    // palette's.
    const auto darkWindow = [&](QWidget *w) {
        return w->palette().color(QPalette::Window) == dark.color(QPalette::Window) &&
               w->palette().color(QPalette::WindowText) == dark.color(QPalette::WindowText);
    };

    // The message box and the secret window are owned by the about window, a skin window.
    bool boxDark = false;
    bool secretDark = false;
    bool aboutLight = false;
    // The about window must keep a light Window colour of 239, 239, 239 under the dark desktop.
    // The inner watches are set up before the two clicks, so they are already waiting when those
    // clicks open their windows.
    const auto aboutPoll = whenModal<AboutWindow>([&](AboutWindow *about) {
        aboutLight = about->palette().color(QPalette::Window) == QColor(239, 239, 239);
        const auto secretPoll = whenModal<SecretWindow>([&](SecretWindow *secret) {
            secretDark = darkWindow(secret);
            // Each inner handler closes its own window after reading its palette.
            secret->close();
        });
        const auto boxPoll = whenModal<QMessageBox>([&](QMessageBox *box) {
            boxDark = darkWindow(box);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::mouseClick(about->findChild<ClickLabel *>(QStringLiteral("Label5")), Qt::LeftButton);
        QTest::mouseClick(about->findChild<QWidget *>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    // The flags are read only after the click that opens the about window has returned.
    QVERIFY(click(f.main(), "Command4"));
    QVERIFY(aboutLight);
    QVERIFY(boxDark);
    QVERIFY(secretDark);

    QVERIFY(click(f.main(), "Label9"));
    // Label9 must produce a compact window, and that window must take the dark desktop palette.
    QVERIFY(f.app->compactWindow());
    QVERIFY(darkWindow(f.app->compactWindow()));
}

QTEST_MAIN(TestSkinPalette)
#include "tst_skinpalette.moc"
