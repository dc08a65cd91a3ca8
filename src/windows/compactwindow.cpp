/*
 * Holds the compact calculator window. It keeps its own RatingSession, and Form_Load asks the
 * engine for a fresh rating through it. Closing the window always emits `closed`, so the owner can
 * destroy it.
 */
#include "windows/compactwindow.h"

#include <QCloseEvent>

CompactWindow::CompactWindow(RatingSession session, bool commaWindow)
    : m_session(std::move(session)), m_commaWindow(commaWindow)
{
    // The object name marks which of the two variants this is.
    setObjectName(commaWindow ? QStringLiteral("formminieur") : QStringLiteral("formmini"));
    setWindowTitle(QStringLiteral("Korvalo Mini"));
}

void CompactWindow::Form_Load()
{
    m_session.UpdateRating();
}

void CompactWindow::setRatingText(const QString &) {}

void CompactWindow::closeEvent(QCloseEvent *event)
{
    // Every close is accepted; `closed` follows, so the owner learns of it after the close event
    // has been accepted.
    event->accept();
    emit closed();
}
