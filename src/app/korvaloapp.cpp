#include "korvaloapp.h"

#include "widgets/accessibility.h"
#include "windows/aboutwindow.h"
#include "windows/compactwindow.h"
#include "windows/cputypewindow.h"
#include "windows/decoderwindow.h"
#include "windows/mainwindow.h"
#include "windows/ratingmapwindow.h"
#include "windows/stockchartwindow.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

namespace {

const QString MiniWord = QStringLiteral("mini");
const QString MiniEurWord = QStringLiteral("minieur");

} // namespace

KorvaloApp::KorvaloApp(const QString &commandLine, const NumberFormat &format,
                       std::function<void()> endProcess)
    : m_commandLine(commandLine), m_endProcess(std::move(endProcess))
{
    if (!m_endProcess)
        m_endProcess = [] { QCoreApplication::exit(0); };
    Accessibility::install();

    m_model = std::make_unique<SettingsModel>(format);
    m_main = std::make_unique<MainWindow>(*m_model);
    connect(m_main.get(), &MainWindow::chooserRequested, this, &KorvaloApp::openChooser);
    connect(m_main.get(), &MainWindow::stockChartRequested, this, &KorvaloApp::openStockChart);
    connect(m_main.get(), &MainWindow::decoderRequested, this, &KorvaloApp::openDecoder);
    connect(m_main.get(), &MainWindow::aboutRequested, this, &KorvaloApp::openAbout);
    connect(m_main.get(), &MainWindow::ratingMapRequested, this, &KorvaloApp::openRatingMap);
    connect(m_main.get(), &MainWindow::compactRequested, this,
            [this] { openCompact(MiniWord, false); });
    connect(m_main.get(), &MainWindow::quitRequested, this, &KorvaloApp::end);
}

KorvaloApp::~KorvaloApp() = default;

QString KorvaloApp::commandLineFrom(const QStringList &arguments)
{
    return arguments.mid(1).join(u' ');
}

void KorvaloApp::start()
{
    m_main->Form_Load();
    if (m_commandLine == MiniWord || m_commandLine == MiniEurWord) {
        openCompact(m_commandLine, true);
        return;
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m_main->move(screen.center() - m_main->rect().center());
    m_main->show();
}

void KorvaloApp::openChooser()
{
    CpuTypeWindow chooser(m_main.get(), *m_model);
    chooser.exec();
}

void KorvaloApp::openStockChart()
{
    // Choosing a model writes the settings at once; a cancelled chart leaves them as they were.
    const SettingsModel::State before = m_model->state();
    int result = QDialog::Rejected;
    {
        StockChartWindow chart(m_main.get(), *m_model);
        chart.Form_Load();
        if (m_ended)
            return;
        result = chart.exec();
    }
    if (m_ended)
        return;
    if (result == QDialog::Accepted)
        m_main->applyChosenModelToDials();
    else
        m_model->restore(before);
}

void KorvaloApp::openDecoder()
{
    if (!m_decoder)
        m_decoder = std::make_unique<DecoderWindow>(m_main.get());
    m_decoder->exec();
}

void KorvaloApp::openAbout()
{
    if (!m_about) {
        m_about = std::make_unique<AboutWindow>(m_main.get());
        connect(m_about.get(), &AboutWindow::endRequested, this, &KorvaloApp::end);
    }
    m_about->exec();
}

void KorvaloApp::openRatingMap()
{
    if (!m_map) {
        m_map = std::make_unique<RatingMapWindow>(*m_model, m_main.get());
        connect(m_map.get(), &RatingMapWindow::settingRequested, m_main.get(),
                &MainWindow::turnDialsTo);
    }
    m_map->show();
    m_map->raise();
    m_map->activateWindow();
}

void KorvaloApp::openCompact(const QString &word, bool fromCommandLine)
{
    // From MINI the flag is up before the window loads, so its load step's engine run writes
    // its rating; from the command line the flag follows and the engine runs once more.
    const auto raiseFlag = [](CpuSettings &s) { s.fmopen = 1.0; };
    if (!fromCommandLine)
        m_model->write(raiseFlag);
    m_compactWord = word;
    m_compact = std::make_unique<CompactWindow>(*m_model, word == MiniEurWord);
    connect(m_compact.get(), &CompactWindow::closed, this, &KorvaloApp::compactClosed);
    m_compact->Form_Load();
    m_compact->show();
    m_main->hide();
    if (fromCommandLine)
        m_model->apply(raiseFlag);
}

void KorvaloApp::compactClosed()
{
    // The window is gone from the screen already; free it once its close handling returns.
    m_compact.release()->deleteLater();
    m_model->write([](CpuSettings &s) { s.fmopen = 0.0; });
    // Everything the main window shows is the setting the compact window left.
    m_main->showSettings();
    m_main->show();
    // The command line is read again here: only the window it opened ends the program.
    if (m_commandLine == m_compactWord)
        end();
}

void KorvaloApp::end()
{
    if (m_ended)
        return;
    m_ended = true;
    // Every window goes at once, hidden ones too; hiding also leaves any modal loop.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->hide();
    emit ended();
    m_endProcess();
}
