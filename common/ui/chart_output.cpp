#include "common/ui/chart_output.h"
#include "common/ui/printer_output.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <cmath>
#include <utility>
#include <QApplication>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace common::ui {

void ApplyPicturePageLayout(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                   QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
}

void PaintPicture(const PagePicture& picture, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return;
  const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  // The painter's origin is already the top left of the printable area.
  if (picture.paint) picture.paint(painter, QRectF(0, 0, page.width(), page.height()));
  painter.end();
}

bool WritePicturePdf(const PagePicture& picture, const QString& path) {
  return WritePdfFile(path, [&picture](QPdfWriter& writer) {
    writer.setTitle(picture.title);
    ApplyPicturePageLayout(writer);
    PaintPicture(picture, writer);
  });
}

void ApplyPalette(QChart& chart, const QPalette& palette) {
  const QColor text = palette.color(QPalette::WindowText);
  const QColor grid = palette.color(QPalette::Mid);
  chart.setBackgroundBrush(palette.brush(QPalette::Window));
  chart.setBackgroundPen(Qt::NoPen);
  chart.setPlotAreaBackgroundBrush(palette.brush(QPalette::Base));
  chart.setPlotAreaBackgroundPen(QPen(grid));
  chart.setPlotAreaBackgroundVisible(true);
  chart.setTitleBrush(text);
  chart.legend()->setLabelColor(text);
  chart.legend()->setBrush(palette.brush(QPalette::Window));
  for (QAbstractAxis* axis : chart.axes()) {
    axis->setLabelsColor(text);
    axis->setTitleBrush(text);
    axis->setLinePenColor(text);
    axis->setGridLineColor(grid);
    QColor minor = grid;
    minor.setAlphaF(0.4f);
    axis->setMinorGridLineColor(minor);
  }
}

PagePicture ChartPicture(QChartView& view, const QString& title) {
  QPointer<QChartView> shown(&view);
  return PagePicture{title, [shown](QPainter& painter, const QRectF& target) {
                       if (!shown) return;
                       // Scale the view's picture to the target, keeping its shape, at the top left.
                       const QSizeF source = shown->viewport()->size();
                       const QSizeF fitted = source.scaled(target.size(), Qt::KeepAspectRatio);
                       shown->render(&painter, QRectF(target.topLeft(), fitted), shown->viewport()->rect(),
                                     Qt::KeepAspectRatio);
                     }};
}

namespace {

bool WriteWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

std::optional<QString> SaveChart(QChartView& view, const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  const QRect source = view.viewport()->rect();
  if (source.isEmpty()) return QStringLiteral("the chart has no size to draw");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (suffix == QLatin1String("png")) {
    // Twice the view's resolution, so that the picture stays sharp when enlarged.
    constexpr int kScale = 2;
    QImage image(source.size() * kScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kScale);
    image.fill(view.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    painter.end();
    if (!image.save(&buffer, "PNG")) return QStringLiteral("the picture could not be encoded");
  } else if (suffix == QLatin1String("svg")) {
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(source.size());
    generator.setViewBox(QRect(QPoint(0, 0), source.size()));
    generator.setTitle(view.chart() != nullptr ? view.chart()->title() : QString());
    QPainter painter(&generator);
    view.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    painter.end();
  } else {
    return QStringLiteral("'%1' is neither a .png nor a .svg file").arg(QFileInfo(path).fileName());
  }
  if (bytes.isEmpty() || !WriteWhole(path, bytes)) {
    return QStringLiteral("'%1' cannot be written").arg(QFileInfo(path).fileName());
  }
  return std::nullopt;
}

void ClearChart(QChart& chart) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
}

std::unique_ptr<QChartView> MakeUnshownChartView(const ChartFiller& fill, QSize size) {
  auto view = std::make_unique<QChartView>();
  view->setRenderHint(QPainter::Antialiasing);
  fill(*view->chart(), view->palette());
  // The view and its chart take the size from the resize event and the
  // chart's items their places from the layout pass.
  view->resize(size);
  QResizeEvent resized(size, QSize());
  QCoreApplication::sendEvent(view.get(), &resized);
  view->setSceneRect(QRectF(QPointF(0, 0), size));
  view->chart()->resize(size);
  QApplication::processEvents();
  return view;
}

void AddToAxes(QChart& chart, QAbstractSeries* series) {
  chart.addSeries(series);
  const QList<QAbstractAxis*> horizontal = chart.axes(Qt::Horizontal);
  const QList<QAbstractAxis*> vertical = chart.axes(Qt::Vertical);
  if (!horizontal.isEmpty()) series->attachAxis(horizontal.first());
  if (!vertical.isEmpty()) series->attachAxis(vertical.first());
}

void HideFromLegend(QChart& chart, QAbstractSeries* series) {
  for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
}

void SetRoundTicks(QValueAxis& axis, double low, double high) {
  axis.setRange(low, high);
  const double raw = (high - low) / 6;
  if (!(raw > 0) || !std::isfinite(raw)) return;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  double interval = 10 * power;
  for (double step : {1.0, 2.0, 5.0}) {
    if (raw <= step * power) {
      interval = step * power;
      break;
    }
  }
  axis.setTickType(QValueAxis::TicksDynamic);
  axis.setTickInterval(interval);
  axis.setTickAnchor(std::ceil(low / interval) * interval);
}

void AddBand(QChart& chart, double x0, double x1, double y0, double y1, const QPalette& palette,
             const QString& name) {
  auto* upper = new QLineSeries;
  upper->append(x0, y1);
  upper->append(x1, y1);
  auto* lower = new QLineSeries;
  lower->append(x0, y0);
  lower->append(x1, y0);
  auto* band = new QAreaSeries(upper, lower);
  // The area does not own its boundary lines; let them go with it.
  upper->setParent(band);
  lower->setParent(band);
  QColor fill = palette.color(QPalette::Mid);
  fill.setAlphaF(0.3f);
  band->setBrush(fill);
  band->setPen(Qt::NoPen);
  AddToAxes(chart, band);
  HideFromLegend(chart, band);
  if (name.isEmpty()) return;
  // The legend entry is a pointless square of the same tone: the legend
  // shortens the name of an area series to the width of a short label.
  auto* entry = new QScatterSeries;
  entry->setName(name);
  entry->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  entry->setColor(fill);
  entry->setBorderColor(palette.color(QPalette::Mid));
  AddToAxes(chart, entry);
}

void AddChartText(QChart& chart, double x, double y, const QString& text, const QColor& colour) {
  auto* point = new QScatterSeries;
  point->append(x, y);
  point->setMarkerSize(1);
  point->setColor(Qt::transparent);
  point->setBorderColor(Qt::transparent);
  point->setPointLabelsFormat(text);
  point->setPointLabelsColor(colour);
  point->setPointLabelsVisible(true);
  AddToAxes(chart, point);
  HideFromLegend(chart, point);
}

ChartWindow::ChartWindow(QWidget* owner, const QString& formName, const QString& title, QSize size,
                         ChartFiller fill)
    : ChartWindowBase(owner, Qt::Window), fill_(std::move(fill)) {
  setObjectName(formName);
  setWindowTitle(title);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(10, 10, 10, 10);
  view_ = new QChartView(this);
  view_->setObjectName(QStringLiteral("Chart"));
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMinimumSize(640, 420);
  page->addWidget(view_, 1);
  page->addLayout(MakeChartButtons(this, view_, title));
  resize(size);
  Redraw();
}

void ChartWindow::Redraw() { fill_(*view_->chart(), palette()); }

void ChartWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && view_ != nullptr) Redraw();
}

QCommandLineOption PictureOutOption() {
  return QCommandLineOption(QStringLiteral("out"), QStringLiteral("the picture to write (.png or .svg)"),
                            QStringLiteral("file"));
}

QHBoxLayout* MakeChartButtons(QWidget* window, QChartView* view, const QString& title) {
  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  const auto button = [window, row](const char* name, const QString& caption) {
    auto* made = new QPushButton(caption, window);
    made->setObjectName(QString::fromLatin1(name));
    row->addWidget(made);
    return made;
  };
  QPushButton* save = button("SavePicture", QStringLiteral("Save Picture..."));
  QPushButton* print = button("PrintChart", QStringLiteral("Print..."));
  QPushButton* preview = button("PreviewChart", QStringLiteral("Preview"));
  QPushButton* pdf = button("ExportPdf", QStringLiteral("PDF..."));
  row->addStretch(1);
  QPushButton* close = button("CloseChart", QStringLiteral("Close"));

  QObject::connect(save, &QPushButton::clicked, window, [window, view, title] {
    const QString path = SaveFileDialog(window, QStringLiteral("Save %1").arg(title),
                                        QString::fromLatin1(kChartPictureFilter));
    if (path.isEmpty()) return;
    if (const std::optional<QString> problem = SaveChart(*view, path)) {
      MsgBox(QStringLiteral("The picture was not saved: %1.").arg(*problem), kIconExclamation, title);
    }
  });
  QObject::connect(print, &QPushButton::clicked, window,
                   [window, view, title] { PrintPicture(window, ChartPicture(*view, title)); });
  QObject::connect(preview, &QPushButton::clicked, window,
                   [window, view, title] { PreviewPicture(window, ChartPicture(*view, title)); });
  QObject::connect(pdf, &QPushButton::clicked, window, [window, view, title] {
    const QString path =
        SaveFileDialog(window, QStringLiteral("Export %1").arg(title), QStringLiteral("PDF Files (*.pdf)|*.pdf"));
    if (path.isEmpty()) return;
    if (!ExportPicturePdf(ChartPicture(*view, title), path)) {
      MsgBox(QStringLiteral("The PDF file '%1' cannot be written.").arg(QFileInfo(path).fileName()),
             kIconExclamation, title);
    }
  });
  QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
  return row;
}

}  // namespace common::ui
