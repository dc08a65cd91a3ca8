/*
 * Checks the program's translations. It picks the language from lists of user interface languages,
 * installs the one an environment gives, and in English and each shipped language opens every
 * window, fills labels with their longest texts and gathers every text that overflows its box, is
 * covered by a later sibling or leaves its painted art. LanguageScope holds the translators for
 * one test. artShape reads a rounded rectangle out of an SVG and scales it to a widget. inkOf
 * finds a text's pixels by grabbing the widget with and without it. clippedTexts turns every
 * overflow into a message a translator can act on. Other tests check that ratings and numbers stay
 * untranslated and that OK matches Qt's own message boxes.
 */
#include "languages.h"
#include "skin/skinstyle.h"
#include "support/korvalotest.h"
#include "widgets/picturebutton.h"
#include "windows/aboutwindow.h"
#include "windows/compactwindow.h"
#include "windows/decoderwindow.h"
#include "windows/mainwindow.h"
#include "windows/ratingmapwindow.h"
#include "windows/secretwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

using namespace KorvaloTest;
using namespace Qt::StringLiterals;

namespace {

// The program's and Qt's translations for one language while it lives; none for English.
class LanguageScope
{
public:
    // For "en" nothing is installed. Otherwise the program's translation must load, and QVERIFY
    // records a failure and returns early if it does not. Qt's base translation is installed only
    // when one exists for the language.
    explicit LanguageScope(const QString &language)
    {
        if (language == u"en")
            return;
        QVERIFY(m_program.load(u":/i18n/korvalo_"_s + language));
        QCoreApplication::installTranslator(&m_program);
        if (m_qt.load(u"qtbase_"_s + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
    }
    // Removes both translators, including one that was never installed, so the next test starts
    // with no translation.
    ~LanguageScope()
    {
        QCoreApplication::removeTranslator(&m_program);
        QCoreApplication::removeTranslator(&m_qt);
    }

private:
    QTranslator m_program;
    QTranslator m_qt;
};

// The rounded rectangle `id` of the art `name` (x, y, width, height, rx), as the art is drawn
// into a box of `size`.
QPainterPath artShape(const QString &name, const QString &id, QSizeF size)
{
    // A file that cannot be opened, or an id that is never found, gives an empty path, which
    // callers treat as a missing shape.
    QFile file(Skin::artPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader svg(&file);
    QSizeF viewBox;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = svg.attributes();
        if (svg.name() == u"svg") {
            // The viewBox's third and fourth numbers are its width and height.
            const QStringList box = a.value(u"viewBox"_s).toString().split(u' ');
            viewBox = QSizeF(box.value(2).toDouble(), box.value(3).toDouble());
        } else if (a.value(u"id"_s) == id) {
            // The scale factors map viewBox units to the box. With a viewBox 200 wide drawn 400
            // wide, sx is 2, so x = 10 becomes 20 and rx = 4 becomes an 8-pixel horizontal radius.
            const double sx = size.width() / viewBox.width();
            const double sy = size.height() / viewBox.height();
            const double rx = a.value(u"rx"_s).toDouble();
            QPainterPath shape;
            shape.addRoundedRect(
                QRectF(a.value(u"x"_s).toDouble() * sx, a.value(u"y"_s).toDouble() * sy,
                       a.value(u"width"_s).toDouble() * sx, a.value(u"height"_s).toDouble() * sy),
                rx * sx, rx * sy);
            return shape;
        }
    }
    return {};
}

// The pixels a control's text puts on the screen: what changes in `area` when it goes.
QRect inkOf(QWidget *area, const std::function<void(bool shown)> &show)
{
    // The text is hidden through the callback for the second grab, then shown again, so the widget
    // is left as it was found. Every pixel that differs between the two grabs grows the bounding
    // rectangle.
    const QImage with = area->grab().toImage();
    show(false);
    const QImage without = area->grab().toImage();
    show(true);
    QRect ink;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    // Grabs are in device pixels.
    const qreal ratio = with.devicePixelRatio();
    // Converts to logical pixels, rounding outward. At ratio 2, ink at (40, 20) sized 30×10
    // becomes (20, 10) sized 15×5.
    return QRectF(QPointF(ink.topLeft()) / ratio, QSizeF(ink.size()) / ratio).toAlignedRect();
}

// Room a text keeps from the edge of the art it stands on.
constexpr int ArtMargin = 2;

// The ink of `text` lies inside `shape` with room to spare.
bool standsInside(const QPainterPath &shape, const QRect &ink)
{
    // Empty ink, meaning a text that draws nothing, fails. Otherwise the ink grown by ArtMargin on
    // every side must lie inside the shape: ink spanning x 10..20 is checked as 8..22.
    return !ink.isEmpty() &&
           shape.contains(QRectF(ink).adjusted(-ArtMargin, -ArtMargin, ArtMargin, ArtMargin));
}

// The main window's QUIT and MINI on their halves of the dark plate, which the line across it
// divides.
QStringList offTheirPlate(QWidget *window)
{
    // The plate is cut at the plate line's bounding box. Label6 must stand in the part above the
    // line's top, and Label9 in the part below its bottom.
    QStringList off;
    const QPainterPath plate = artShape(u"main-skin"_s, u"plate"_s, window->size());
    const QRectF line = artShape(u"main-skin"_s, u"plate-line"_s, window->size()).boundingRect();
    // Missing art gives a single complaint instead of a check against empty shapes.
    if (plate.isEmpty() || line.isEmpty())
        return {u"no plate in the main window's art"_s};
    QPainterPath above;
    above.addRect(QRectF(0, 0, window->width(), line.top()));
    QPainterPath below;
    below.addRect(QRectF(0, line.bottom(), window->width(), window->height()));
    const struct
    {
        const char *name;
        QPainterPath half;
    } labels[] = {{"Label6", plate.intersected(above)}, {"Label9", plate.intersected(below)}};
    for (const auto &l : labels) {
        auto *label = window->findChild<QLabel *>(QLatin1String(l.name));
        // A label that is absent from the window is skipped without a complaint.
        if (!label)
            continue;
        const QString text = label->text();
        const QRect ink =
            inkOf(window, [&](bool shown) { label->setText(shown ? text : QString()); });
        if (!standsInside(l.half, ink)) {
            const QRect room = l.half.boundingRect().toAlignedRect();
            off << QStringLiteral("%1/%2 \"%3\": its letters span %4..%5 x %6..%7, the plate "
                                  "%8..%9 x %10..%11 less %12 px")
                       .arg(window->objectName(), label->objectName(), text)
                       .arg(ink.left())
                       .arg(ink.right())
                       .arg(ink.top())
                       .arg(ink.bottom())
                       .arg(room.left())
                       .arg(room.right())
                       .arg(room.top())
                       .arg(room.bottom())
                       .arg(ArtMargin);
        }
    }
    return off;
}

// Where a text does not fit its box, in words a translator can act on.
QStringList clippedTexts(QWidget *window)
{
    // Returns one message per problem; an empty list means every text fits.
    QStringList clipped;
    const auto complain = [&](const QWidget *w, const QString &text, const QString &how) {
        clipped << QStringLiteral("%1/%2 \"%3\": %4")
                       .arg(window->objectName(), w->objectName(), text, how);
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // Hidden labels, empty labels and labels showing a picture have no text to measure.
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect box = label->contentsRect();
        const QFontMetrics metrics(label->font());
        // The text is measured with the label's own alignment and word wrap, so a wrapped label is
        // judged by its height, not by its single-line width.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text = metrics.boundingRect(box, flags, label->text());
        if (text.width() > box.width())
            complain(label, label->text(),
                     QStringLiteral("%1 px wide in %2").arg(text.width()).arg(box.width()));
        // The design's boxes are snug: the descent of the last line may reach past the box, as
        // it does in English.
        if (text.height() > box.height() + metrics.descent())
            complain(label, label->text(),
                     QStringLiteral("%1 px high in %2").arg(text.height()).arg(box.height()));
        // What is made after the label and stands over its text hides it: opaque labels,
        // buttons, boxes (a transparent label does not).
        for (QWidget *sibling : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // A sibling hides the text if it is anything other than a label, or a label that fills
            // its background.
            const bool covers = sibling->autoFillBackground() || !qobject_cast<QLabel *>(sibling);
            // Only siblings that come later in the window's children are drawn over the label;
            // earlier ones lie beneath it.
            if (sibling == label || !covers || !sibling->isVisibleTo(window) ||
                window->children().indexOf(sibling) < window->children().indexOf(label))
                continue;
            // The sibling's geometry is shifted into the label's coordinates so it can be
            // intersected with the text's bounding rectangle.
            const QRect over = sibling->geometry().translated(-label->pos()).intersected(text);
            if (!over.isEmpty())
                complain(label, label->text(),
                         QStringLiteral("%1 covers %2 px of it")
                             .arg(sibling->objectName())
                             .arg(over.width()));
        }
    }
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        // The hint an empty box shows, inside the box's frame and margins.
        const QString hint = box->placeholderText();
        // The room is the width less the frame on both sides, both text margins and 4 more pixels.
        // A 100-pixel box with a 2-pixel frame and no margins leaves 92.
        const int room = box->width() -
                         2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) -
                         box->textMargins().left() - box->textMargins().right() - 4;
        if (!hint.isEmpty() && box->fontMetrics().horizontalAdvance(hint) > room)
            complain(box, hint,
                     QStringLiteral("%1 px wide in %2")
                         .arg(box->fontMetrics().horizontalAdvance(hint))
                         .arg(room));
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        // A picture button's caption is measured by its real ink against the scaled body of the
        // btn-blank art. Its font size must also be at least PictureButton::MinCaptionPixels.
        if (auto *picture = qobject_cast<PictureButton *>(button)) {
            // On the button's face, clear of its rounded edge.
            const QString caption = button->text();
            const QRect ink =
                inkOf(button, [&](bool shown) { button->setText(shown ? caption : QString()); });
            if (!standsInside(artShape(u"btn-blank"_s, u"body"_s, button->size()), ink))
                complain(button, caption,
                         QStringLiteral("its letters span %1..%2 x %3..%4 on a %5x%6 button")
                             .arg(ink.left())
                             .arg(ink.right())
                             .arg(ink.top())
                             .arg(ink.bottom())
                             .arg(button->width())
                             .arg(button->height()));
            if (picture->captionFont().pixelSize() < PictureButton::MinCaptionPixels)
                complain(button, button->text(), u"in too small a font"_s);
        } else if (auto *radio = qobject_cast<QRadioButton *>(button)) {
            QStyle *style = radio->style();
            // A radio button needs room for its indicator, the spacing after it and its text.
            const int needed =
                style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) +
                radio->fontMetrics().horizontalAdvance(radio->text());
            if (needed > radio->width())
                complain(radio, radio->text(),
                         QStringLiteral("%1 px wide in %2").arg(needed).arg(radio->width()));
        } else {
            // A push button's text within its frame.
            const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 8;
            if (needed > button->width())
                complain(button, button->text(),
                         QStringLiteral("%1 px wide in %2").arg(needed).arg(button->width()));
        }
    }
    // Only the main window also gets the check of QUIT and MINI against their plate halves.
    if (window->objectName() == u"Form1")
        clipped += offTheirPlate(window);
    return clipped;
}

// The longest texts each label of a window can show, set where the window shows them.
void showLongestTexts(QWidget *window)
{
    // Labels that are not found are skipped, so the fill does nothing in windows that lack them.
    const auto set = [window](const char *name, const QString &text) {
        if (auto *label = window->findChild<QLabel *>(QLatin1String(name)))
            label->setText(text);
    };
    const QString name = window->objectName();
    // Only Form1 gets forced texts; other windows are measured with the texts they show when
    // opened.
    if (name == u"Form1") {
        auto *main = static_cast<MainWindow *>(window);
        // The longest family, socket and numbers the dials and the chooser can bring together.
        set("Label5",
            main->summaryText({u"AthlonXP"_s, u"11200"_s, u"1024"_s, u"600"_s, u"Socket 754"_s}));
        set("Label4", MainWindow::tr("Invalid CPU settings!"));
        set("Label1", u"300MHz"_s);
        set("Label2", u"23.5x"_s);
    }
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void chosenLanguage_data();
    void chosenLanguage();
    void systemLanguage();
    void everyTextFits_data();
    void everyTextFits();
    void dataStaysUntranslated();
    void okSaysWhatQtsBoxesSay();
};

// The rows show the rules: the first listed language that is shipped wins, regions and encodings
// are dropped, case is ignored, "en" or "C" means English, and an empty or unmatched list falls
// back to English.
void TestTranslations::chosenLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("German from Germany") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("English first wins over German") << QStringList{"en", "de"} << "en";
    QTest::newRow("a language not shipped, then Russian") << QStringList{"pt-BR", "ru"} << "ru";
    QTest::newRow("only languages not shipped") << QStringList{"pt-BR", "ja"} << "en";
    QTest::newRow("locale names as LANG writes them") << QStringList{"fr_FR.UTF-8"} << "fr";
    QTest::newRow("the C locale is English") << QStringList{"C"} << "en";
    QTest::newRow("capitals") << QStringList{"PL-pl"} << "pl";
    QTest::newRow("nothing at all") << QStringList{} << "en";
}

void TestTranslations::chosenLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(Languages::chosen(uiLanguages), chosen);
}

// The expected language, the Label6 text and the Label2 text all come from environment variables.
// Without the first, the test is skipped.
void TestTranslations::systemLanguage()
{
    // ctest runs this under several environments and says what each must give.
    const QString expected = qEnvironmentVariable("KORVALO_EXPECT_LANGUAGE");
    if (expected.isEmpty())
        QSKIP("run by ctest, which names the language the environment must give");
    QCOMPARE(Languages::install(QCoreApplication::instance()), expected);

    // The fixture uses the system number format, so Label2's multiplier is shown with the
    // environment's decimal separator.
    Fixture f(NumberFormat::system());
    const QString quit = qEnvironmentVariable("KORVALO_EXPECT_QUIT");
    QCOMPARE(f.text(u"Label6"_s), quit);
    QCOMPARE(f.text(u"Label2"_s), qEnvironmentVariable("KORVALO_EXPECT_MULTIPLIER"));
    // The rating reads the same whatever the environment.
    QCOMPARE(f.text(u"Label3"_s), u"2000+"_s);
    if (expected == u"en") {
        // Exactly the English the program is written in.
        QCOMPARE(f.text(u"Label5"_s),
                 u"AMD AthlonXP 2000+, 256KB L2, 266MHz bus, Socket A interface"_s);
    }
}

// Adds one row for English and each shipped language times each of the eight windows. A row gives
// the main window's control that opens the window, the window's object name and a readable name
// for the row.
void TestTranslations::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("opener"); // the main window's control; none for the main window
    QTest::addColumn<QString>("window");

    QStringList languages = Languages::shipped();
    languages.prepend(u"en"_s);
    const char *const windows[][3] = {
        {"", "Form1", "main window"},          {"Command1", "Form2", "CPU type chooser"},
        {"Command2", "Form3", "stock chart"},  {"Command3", "Form4", "decoder"},
        {"Command4", "Form5", "about window"}, {"Label9", "formmini", "compact window"},
        {"secret", "Form6", "secret window"},  {"Command5", "FormMap", "rating map"},
    };
    for (const QString &language : std::as_const(languages)) {
        for (const auto &w : windows)
            QTest::addRow("%s, %s", qPrintable(language), w[2])
                << language << QString::fromLatin1(w[0]) << QString::fromLatin1(w[1]);
    }
}

void TestTranslations::everyTextFits()
{
    QFETCH(QString, language);
    QFETCH(QString, opener);
    QFETCH(QString, window);

    LanguageScope scope(language);
    Fixture f;
    QStringList clipped;
    // Measures a window once. For the decoder it also measures again after each of three sets of
    // code lines, since each set fills the fields differently.
    const auto measure = [&](QWidget *w) {
        showLongestTexts(w);
        clipped = clippedTexts(w);
        auto *decoder = qobject_cast<DecoderWindow *>(w);
        if (!decoder)
            return;
        // The longest texts each field can show: a Thoroughbred with the longest codes, and
        // the other packaging kinds.
        const QStringList variants[] = {
            {u"AXDA2400DKQ3E"_s, u"7654321260789X"_s, u"AIUHB0310MPMW"_s},
            {u"AXDA2400AMQ4E"_s, u"7654321260789X"_s, u"AIUHB0310MPMW"_s},
            {u"AXDA2400MKT2B"_s, u"7654321260789X"_s, u"AIUHB0310MPMW"_s},
        };
        for (const QStringList &lines : variants) {
            for (int i = 0; i < 3; ++i)
                w->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(i + 1))->setText(lines[i]);
            // The timer slot is called directly, so the decoder refreshes its fields at once
            // instead of waiting for the timer.
            decoder->Timer1_Timer();
            clipped += clippedTexts(w);
        }
    };

    // The main window is measured directly. The compact window and the rating map are opened by a
    // click and fetched from the application. The secret window is built here.
    if (opener.isEmpty()) {
        measure(f.main());
    } else if (window == u"formmini") {
        QVERIFY(click(f.main(), opener));
        QVERIFY(f.app->compactWindow());
        measure(f.app->compactWindow());
    } else if (window == u"FormMap") {
        QVERIFY(click(f.main(), opener));
        QVERIFY(f.app->ratingMapWindow());
        measure(f.app->ratingMapWindow());
    } else if (window == u"Form6") {
        SecretWindow secret(f.main());
        secret.show();
        measure(&secret);
    } else {
        // For the other windows, the watch for the modal window is set up before the click that
        // opens it, and poll keeps the watch alive for the rest of the test.
        const auto poll = whenModal(window, [&](QWidget *w) { measure(w); });
        QVERIFY(click(f.main(), opener));
    }
    // On failure, every complaint is printed on its own line.
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u"\n"_s)));
}

void TestTranslations::dataStaysUntranslated()
{
    // Ratings, numbers, units and names read the same in every language; the stock chart
    // compares against the rating text, so that text must never change.
    for (const QString &language : Languages::shipped()) {
        LanguageScope scope(language);
        Fixture f;
        // This is the fixture's starting setting, which must show the same rating, clock and
        // multiplier in every language.
        QCOMPARE(f.text(u"Label3"_s), u"2000+"_s);
        QCOMPARE(f.text(u"Label4"_s), u"1662MHz"_s);
        QCOMPARE(f.text(u"Label2"_s), u"12.5x"_s);
        QVERIFY2(f.text(u"Label5"_s).startsWith(u"AMD AthlonXP 2000+, 256KB L2, "_s),
                 qPrintable(f.text(u"Label5"_s)));
        QVERIFY(f.text(u"Label5"_s).contains(u"Socket A"_s));
        // The FSB is set as the text "99", which makes the setting invalid.
        f.model().apply([](CpuSettings &s) { s.cpufsb = u"99"_s; });
        QCOMPARE(f.text(u"Label3"_s), u"BAD+"_s);
        // Shipped languages leave out English, so the invalid-settings message must be translated
        // while BAD+ stays as it is.
        QVERIFY2(f.text(u"Label4"_s) != u"Invalid CPU settings!"_s, qPrintable(language));
    }
}

void TestTranslations::okSaysWhatQtsBoxesSay()
{
    // The skin windows' OK picture stands beside Qt's own message boxes, so it uses their word.
    for (const QString &language : Languages::shipped()) {
        LanguageScope scope(language);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok);
        // '&' marks the button's mnemonic and is removed before comparing.
        const QString qtWord = box.button(QMessageBox::Ok)->text().remove(u'&');
        AboutWindow about(nullptr);
        FIND_CHILD(PictureButton, ok, &about, "Command1");
        QVERIFY2(ok->text() == qtWord,
                 qPrintable(u"%1: \"%2\", Qt's boxes \"%3\""_s.arg(language, ok->text(), qtWord)));
        // The accessible name must follow the translated text.
        QCOMPARE(ok->accessibleName(), ok->text());
    }
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
