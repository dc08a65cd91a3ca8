#pragma once

// Korvalo's shape, for a new reader:
//  - korvalo_core (src/core) computes: the settings and the SettingsModel that owns them, the
//    rating engine (the only code that rates, returning a Rating value), dial arithmetic, the
//    stock table and comparison, the marking decoder, the user's language.
//  - korvalo_gui (src/gui) shows: the skin, our widgets, one class per window. Windows are
//    handed the model; they write settings through it and render the ratings it signals.
//  - korvalo_cli (src/cli) is the terminal mode on the same core, without widgets.
//  - KorvaloApp (here) owns the model, knows which windows exist, opens and closes them, and
//    ends the program.

#include "settingsmodel.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class AboutWindow;
class CompactWindow;
class DecoderWindow;
class MainWindow;
class RatingMapWindow;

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

    SettingsModel &model() const { return *m_model; }
    MainWindow *mainWindow() const { return m_main.get(); }
    CompactWindow *compactWindow() const { return m_compact.get(); }
    DecoderWindow *decoderWindow() const { return m_decoder.get(); }
    AboutWindow *aboutWindow() const { return m_about.get(); }
    RatingMapWindow *ratingMapWindow() const { return m_map.get(); }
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
    void openRatingMap();
    // The word names the window: "mini" for the point window, "minieur" for the comma one.
    void openCompact(const QString &word, bool fromCommandLine);
    void compactClosed();
    void end();

    QString m_commandLine;
    std::function<void()> m_endProcess;
    bool m_ended = false;
    QString m_compactWord; // the command-line word of the open compact window
    std::unique_ptr<SettingsModel> m_model;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<DecoderWindow> m_decoder;
    std::unique_ptr<AboutWindow> m_about;
    std::unique_ptr<CompactWindow> m_compact;
    std::unique_ptr<RatingMapWindow> m_map; // kept while the program runs, with its size
};
