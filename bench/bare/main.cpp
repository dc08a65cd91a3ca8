// The yardstick for Korvalo's start-up: the plainest Qt program with the same window and the
// same number and kinds of controls, and nothing else.
#include <QApplication>
#include <QDial>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>

namespace {

// Frameless, with the skin drawn from a pixmap rendered once.
class BareWindow : public QWidget
{
public:
    BareWindow()
    {
        setWindowFlag(Qt::FramelessWindowHint);
        setWindowTitle(QStringLiteral("Bare"));
        setFixedSize(686, 485);

        QSvgRenderer renderer(QStringLiteral(":/bare/main-skin.svg"));
        const qreal ratio = devicePixelRatioF();
        // Sized in device pixels so the skin stays sharp on high-density screens: at ratio 2 this
        // is 1372x970.
        m_skin = QPixmap(size() * ratio);
        // A new QPixmap's contents are undefined, so it is cleared first and parts the SVG leaves
        // undrawn stay transparent.
        m_skin.fill(Qt::transparent);
        QPainter painter(&m_skin);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(m_skin.rect()));
        painter.end();
        // The pixmap holds device pixels; with its ratio set, drawPixmap at (0, 0) covers exactly
        // the window's logical 686x485 instead of, at ratio 2, twice that.
        m_skin.setDevicePixelRatio(ratio);

        (new QDial(this))->setGeometry(64, 48, 193, 177);
        (new QDial(this))->setGeometry(408, 48, 193, 177);

        const char *texts[] = {"133MHz",  "12.5x", "2000+", "1662MHz",
                               "Summary", "BARE",  "QUIT",  "MINI"};
        // Eight labels 26 px apart: the last starts at 240 + 7 * 26 = 422 and ends at 446, inside
        // the 485 px height.
        int y = 240;
        for (const char *text : texts) {
            auto *label = new QLabel(QString::fromLatin1(text), this);
            label->setGeometry(40, y, 300, 24);
            y += 26;
        }
        QPixmap picture(105, 41);
        picture.fill(QColor(70, 100, 150));
        for (int i = 0; i < 3; ++i) {
            auto *label = new QLabel(this);
            // One shared picture, three labels at y 240, 290 and 340.
            label->setGeometry(360, 240 + i * 50, 105, 41);
            label->setPixmap(picture);
        }

        const char *buttons[] = {"CPU TYPE", "STOCK CHART", "STEPPING DECODER", "ABOUT"};
        // Four buttons 48 px apart, at y 88, 136, 184 and 232.
        y = 88;
        for (const char *text : buttons) {
            auto *button = new QPushButton(QString::fromLatin1(text), this);
            button->setGeometry(280, y, 105, 41);
            y += 48;
        }
    }

protected:
    // Only the skin is drawn here; the child controls paint themselves on top.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_skin);
    }

private:
    QPixmap m_skin;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Screen centre minus window centre gives the top-left corner that centres the window in the
    // primary screen's free area.
    window.move(screen.center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
