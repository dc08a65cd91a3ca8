#pragma once

#include "windows/ratingsession.h"

#include <QWidget>

// formmini and formminieur: the compact calculator, one type made twice. The two differ only
// in the separator their multiplier items are written with.
class CompactWindow : public QWidget
{
    Q_OBJECT

public:
    CompactWindow(RatingSession session, bool commaWindow);

    // The load steps; run once the program can route the engine's rating here.
    void Form_Load();
    // Written by the engine while `fmopen` is 1.
    void setRatingText(const QString &text);

signals:
    // The window has closed (BACK or its close box); the owner destroys it.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    RatingSession m_session;
    bool m_commaWindow;
};
