#include "windows/decoderwindow.h"

#include "markinglines.h"
#include "skin/skinstyle.h"
#include "widgets/copyoffer.h"
#include "widgets/pastelineedit.h"
#include "widgets/picturebutton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include <limits>

namespace {

PasteLineEdit *makeBox(QWidget *parent, const char *name, QRect geometry,
                       const QString &description, const QString &placeholder)
{
    auto *box = new PasteLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setAccessibleName(description);
    // Which line goes where, with an example as the package prints it.
    box->setPlaceholderText(placeholder);
    // No length limit: a box holds whatever it is given.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

} // namespace

DecoderWindow::DecoderWindow(QWidget *owner)
    : SkinWindow(owner, tr("STEPPING DECODER"), Skin::size(5610, 4785))
{
    setObjectName(QStringLiteral("Form4"));

    Text1 = makeBox(this, "Text1", Skin::rect(360, 960, 2295, 285), tr("Model code line"),
                    tr("Code: %1").arg(QStringLiteral("AXDA2500DKV4D")));
    Text2 = makeBox(this, "Text2", Skin::rect(2880, 960, 2295, 285), tr("Batch code line"),
                    tr("Serial: %1").arg(QStringLiteral("7654321260789X")));
    Text3 = makeBox(this, "Text3", Skin::rect(360, 1320, 2295, 285), tr("Stepping code line"),
                    tr("Stepping: %1").arg(QStringLiteral("AQXEA 0345\u2026")));
    for (PasteLineEdit *box : {Text1, Text2, Text3})
        box->setPasteHandler([this](const QString &pasted) { return pasteLines(pasted); });

    // The left column reaches under the right one; the right column is made later, so its
    // opaque labels stack above and cut the long texts off cleanly.
    const struct
    {
        QLabel **label;
        const char *name;
        QRect geometry;
        bool opaque;
    } fields[] = {
        {&Label2, "Label2", Skin::rect(360, 1920, 4920, 195), false},
        {&Label3, "Label3", Skin::rect(360, 2160, 4920, 195), false},
        {&Label4, "Label4", Skin::rect(360, 2400, 4920, 195), false},
        {&Label5, "Label5", Skin::rect(360, 2640, 4920, 195), false},
        {&Label6, "Label6", Skin::rect(360, 2880, 4920, 195), false},
        {&Label7, "Label7", Skin::rect(360, 3120, 4920, 195), false},
        {&Label8, "Label8", Skin::rect(360, 3360, 4920, 195), false},
        {&Label13, "Label13", Skin::rect(3480, 1920, 1800, 195), true},
        {&Label12, "Label12", Skin::rect(3480, 2160, 1800, 195), true},
        {&Label11, "Label11", Skin::rect(3480, 2400, 1800, 195), true},
        {&Label10, "Label10", Skin::rect(3480, 2640, 1800, 195), true},
        {&Label9, "Label9", Skin::rect(3480, 2880, 1800, 195), true},
        // A little larger than the rest.
        {&Label14, "Label14", Skin::rect(3480, 3120, 1815, 255), true},
    };
    for (const auto &field : fields) {
        *field.label = Skin::makeLabel(this, field.name, QString(), field.geometry);
        if (field.opaque)
            Skin::setOpaque(*field.label);
    }
    // "Downgraded from: 2600+" is a few pixels wider than its box at the standard spacing.
    QFont tighter = Label14->font();
    tighter.setLetterSpacing(QFont::AbsoluteSpacing, -0.25);
    Label14->setFont(tighter);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    connect(Timer1, &QTimer::timeout, this, &DecoderWindow::Timer1_Timer);
    connect(Command1, &QAbstractButton::clicked, this, &DecoderWindow::Command1_Click);

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Command1);
    Text1->setFocus();

    const auto shown = fieldLabels();
    new CopyOffer(this, QList<QWidget *>(shown.begin(), shown.end()),
                  [this] { return resultText(); });

    showFields(); // the first texts, in the user's language
}

void DecoderWindow::showEvent(QShowEvent *event)
{
    SkinWindow::showEvent(event);
    // Ticks only while the boxes can change: the window is on the screen.
    Timer1->start();
}

void DecoderWindow::hideEvent(QHideEvent *event)
{
    Timer1->stop();
    SkinWindow::hideEvent(event);
}

void DecoderWindow::Timer1_Timer()
{
    // What the boxes hold now, blanks and all, decides every text.
    m_fields = DecodePrinted(Text1->text(), Text2->text(), Text3->text());
    showFields();
}

bool DecoderWindow::pasteLines(const QString &pasted)
{
    // Several lines pasted at once go each into the box of its kind, in whatever order they
    // came; one line is pasted like typed text.
    const QStringList lines = MarkingLines::pastedLines(pasted);
    if (lines.size() < 2)
        return false;
    const auto placed = MarkingLines::placeLines(lines);
    PasteLineEdit *const boxes[] = {Text1, Text2, Text3};
    for (size_t i = 0; i < placed.size(); ++i) {
        if (placed[i])
            boxes[i]->setText(*placed[i]);
    }
    return true;
}

QString DecoderWindow::translated(MarkingField field, const std::optional<QString> &value)
{
    const QString label =
        QCoreApplication::translate("MarkingDecoder", MarkingFields::label(field).latin1());
    if (!value)
        return label;
    if (field == MarkingField::Packaging && !value->isEmpty())
        return label + u' ' + QCoreApplication::translate("MarkingDecoder", value->toUtf8());
    return label + u' ' + *value;
}

std::array<QLabel *, MarkingFields::Count> DecoderWindow::fieldLabels() const
{
    // In the window's order: the left column, then the right one.
    return {Label2,  Label3,  Label4,  Label5,  Label6, Label7, Label8,
            Label13, Label12, Label11, Label10, Label9, Label14};
}

QString DecoderWindow::resultText() const
{
    QStringList lines{Text1->text(), Text2->text(), Text3->text()};
    for (const QLabel *label : fieldLabels())
        lines << label->text();
    return lines.join(u'\n');
}

void DecoderWindow::showFields()
{
    const auto labels = fieldLabels();
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(translated(MarkingField(i), m_fields.values[i]));
}
