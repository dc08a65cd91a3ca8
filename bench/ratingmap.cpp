// The rating map's costs against the stock chart's on the same run (offscreen):
//   build/bench/ratingmap -platform offscreen
#include "ratingmap.h"
#include "korvaloapp.h"
#include "widgets/ratingmapview.h"
#include "windows/mainwindow.h"
#include "windows/ratingmapwindow.h"
#include "windows/stockchartwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

class BenchRatingMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<KorvaloApp>(QString(), NumberFormat::point(), [] {});
        m_app->start();
    }
    void cleanupTestCase() { m_app.reset(); }

    void cellsComputed()
    {
        QBENCHMARK
        {
            const RatingMap map(CoreType::Barton);
            Q_UNUSED(map);
        }
    }

    void mapFullPaint()
    {
        RatingMapView *view = openView();
        QVERIFY(view);
        QBENCHMARK
        {
            view->repaint();
        }
    }

    // The picture drawn anew, as after a resize, a change of core or of the limits.
    void mapPaintFromScratch()
    {
        RatingMapView *view = openView();
        QVERIFY(view);
        QImage image(view->size(), QImage::Format_RGB32);
        QBENCHMARK
        {
            QPainter painter(&image);
            view->render(painter, view->size());
        }
    }

    // What a dial turn costs the open map: the crosshair's strips only.
    void mapCrosshairRepaint()
    {
        RatingMapView *view = openView();
        QVERIFY(view);
        const RatingMap::Index a = *RatingMap::indexOf(133, 12.5);
        const RatingMap::Index b = *RatingMap::indexOf(134, 12.5);
        bool flip = false;
        QBENCHMARK
        {
            view->setCurrent((flip = !flip) ? b : a);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QCoreApplication::sendPostedEvents(view->window(), QEvent::UpdateRequest);
            QApplication::processEvents();
        }
    }

    void stockChartRepaint()
    {
        StockChartWindow chart(m_app->mainWindow(), m_app->model());
        chart.Form_Load();
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QBENCHMARK
        {
            chart.repaint();
        }
    }

    // A first opening: the window made, shown and drawn once, as the map button and the stock
    // chart button do it (the map computes its cells, the chart draws its skin on the way). Run
    // each alone, in a process of its own, so neither finds the other's work done:
    //   build/bench/ratingmap -platform offscreen mapOpened
    void mapOpened()
    {
        QElapsedTimer clock;
        clock.start();
        RatingMapWindow window(m_app->model());
        window.show();
        window.repaint();
        report("first opening of the map", clock);
    }

    void stockChartOpened()
    {
        QElapsedTimer clock;
        clock.start();
        StockChartWindow chart(m_app->mainWindow(), m_app->model());
        chart.Form_Load();
        chart.show();
        chart.repaint();
        report("first opening of the stock chart", clock);
    }

private:
    static void report(const char *what, const QElapsedTimer &clock)
    {
        qInfo("%s: %.3f ms", what, double(clock.nsecsElapsed()) / 1e6);
    }

    RatingMapView *openView()
    {
        auto *button = m_app->mainWindow()->findChild<QWidget *>(QStringLiteral("Command5"));
        QTest::mouseClick(button, Qt::LeftButton);
        RatingMapWindow *window = m_app->ratingMapWindow();
        if (!window)
            return nullptr;
        (void)QTest::qWaitForWindowExposed(window);
        return window->findChild<RatingMapView *>(QStringLiteral("mapView"));
    }

    std::unique_ptr<KorvaloApp> m_app;
};

QTEST_MAIN(BenchRatingMap)
#include "ratingmap.moc"
