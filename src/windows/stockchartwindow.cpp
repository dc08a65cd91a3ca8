/*
 * Builds the skinned stock chart window, which keeps its own rating session; clicking Command1
 * closes it through closeFromOk, and Form_Load asks that session to update its rating.
 */
#include "windows/stockchartwindow.h"

#include "windows/picturebutton.h"
#include "windows/skinstyle.h"

StockChartWindow::StockChartWindow(QWidget *owner, RatingSession session)
    : SkinWindow(owner, QStringLiteral("STOCK CHART"), Skin::size(5610, 4800)),
      m_session(std::move(session))
{
    setObjectName(QStringLiteral("Form3"));
    connect(Command1, &QAbstractButton::clicked, this, [this] { closeFromOk(); });
}

void StockChartWindow::Form_Load()
{
    m_session.UpdateRating();
}
