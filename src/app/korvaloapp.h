#pragma once

// Korvalo's shape, for a new reader:
//  - korvalo_core computes: the settings record and its value type, the rating engine (the only
//    code that rates), dial arithmetic, the stock table and comparison, the marking decoder.
//  - korvalo_ui shows: one class per window on a shared skin frame. The main window owns the
//    settings and receives the engine's texts; other windows are handed a RatingSession.
//  - KorvaloApp (here) knows which windows exist, opens and closes them, and ends the program.

#include "model/settingvalue.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class AboutWindow;
class CompactWindow;
class DecoderWindow;
class MainWindow;
struct RatingSession;

class KorvaloApp : public QObject
{
    Q_OBJECT

public:
    // `endProcess` ends the process at once; tests pass their own.
    KorvaloApp(const QString &commandLine, const NumberFormat &format,
               std::function<void()> endProcess = {});
    ~KorvaloApp() override;

    // The start-up sequence: main window, then the compact window or the main window shown.
    void start();

    MainWindow *mainWindow() const { return m_main.get(); }
    CompactWindow *compactWindow() const { return m_compact.get(); }
    DecoderWindow *decoderWindow() const { return m_decoder.get(); }
    AboutWindow *aboutWindow() const { return m_about.get(); }
    bool hasEnded() const { return m_ended; }

    // The arguments after the program name, joined into the one text the program reads.
    static QString commandLineFrom(const QStringList &arguments);

signals:
    void ended();

private:
    void openChooser();
    void openStockChart();
    void openDecoder();
    void openAbout();
    // The word names the window: "mini" for the point window, "minieur" for the comma one.
    void openCompact(const QString &word, bool fromCommandLine);
    void compactClosed();
    void end();
    RatingSession session();

    QString m_commandLine;
    std::function<void()> m_endProcess;
    bool m_ended = false;
    QString m_compactWord; // the command-line word of the open compact window
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<DecoderWindow> m_decoder;
    std::unique_ptr<AboutWindow> m_about;
    std::unique_ptr<CompactWindow> m_compact;
};
