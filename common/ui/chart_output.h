#pragma once
// Charts on file and on paper: a chart view saved as a PNG or SVG picture,
// a picture printed on one landscape page (print dialog, preview, PDF), the
// chart's colours taken from the system palette, and the button row of a
// chart window.

#include <QCommandLineOption>
#include <QPalette>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "common/ui/output_library.h"
#include "common/ui/services.h"

class QAbstractSeries;
class QChart;
class QChartView;
class QColor;
class QHBoxLayout;
class QPagedPaintDevice;
class QValueAxis;

namespace common::ui {

// Page size (US Letter), landscape, and margins (18 mm) of a printed picture.
void ApplyPicturePageLayout(QPagedPaintDevice& device);

// Paints the picture on one page of the device, inside its margins.
void PaintPicture(const PagePicture& picture, QPagedPaintDevice& device);

// Writes the picture as a one-page PDF file, whole or not at all.
bool WritePicturePdf(const PagePicture& picture, const QString& path);

// Gives the chart the colours of the palette: background, plot area, title,
// axes, grid and legend. The series keep the colours their builder chose.
void ApplyPalette(QChart& chart, const QPalette& palette);

// The picture of what the view shows, scaled to the target keeping its shape.
PagePicture ChartPicture(QChartView& view, const QString& title);

// The picture formats a chart is saved in, for the save dialog.
inline constexpr const char* kChartPictureFilter = "PNG Picture (*.png)|*.png|SVG Drawing (*.svg)|*.svg";

// Saves the chart view as a PNG (".png") or SVG (".svg") file, by the path's
// extension in any case, through QSaveFile, at the view's size (a PNG at twice
// that resolution). Returns the reason when the file cannot be written.
std::optional<QString> SaveChart(QChartView& view, const QString& path);

// Fills a chart, replacing what it held, in the colours of the palette.
using ChartFiller = std::function<void(QChart& chart, const QPalette& palette)>;

// Removes every series and axis of the chart, before it is filled again.
void ClearChart(QChart& chart);

// A chart view that is never shown, filled and laid out at `size` so that it
// can be saved (pictures drawn on the command line).
std::unique_ptr<QChartView> MakeUnshownChartView(const ChartFiller& fill, QSize size);

// Adds the series to the chart on the chart's first horizontal and vertical axes.
void AddToAxes(QChart& chart, QAbstractSeries* series);
// Keeps a series out of the legend.
void HideFromLegend(QChart& chart, QAbstractSeries* series);
// Ticks of a value axis from `low` to `high` at a round interval (1, 2 or 5
// times a power of ten, about six of them), anchored on a multiple of it.
void SetRoundTicks(QValueAxis& axis, double low, double high);

// Shades the rectangle from (x0, y0) to (x1, y1), in axis values, with the
// palette's mid tone, under `name` in the legend (none when empty).
void AddBand(QChart& chart, double x0, double x1, double y0, double y1, const QPalette& palette,
             const QString& name);
// Writes `text` on the plot at (x, y) in axis values: the label of an
// invisible point, kept out of the legend.
void AddChartText(QChart& chart, double x, double y, const QString& text, const QColor& colour);

// A chart window: the chart view (named "Chart") above the button row of
// MakeChartButtons, titled `title`. It closes with its owner and is deleted
// when closed; `fill` draws the chart when it opens, on Redraw, and again in
// the colours of a new system palette.
class ChartWindow : public ChartWindowBase {
  Q_OBJECT
 public:
  ChartWindow(QWidget* owner, const QString& formName, const QString& title, QSize size, ChartFiller fill);

  // Draws the chart again from what `fill` sees now.
  void Redraw() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  ChartFiller fill_;
  QChartView* view_ = nullptr;
};

// The plot commands: their --out option, and the size in pixels of the
// pictures they draw.
QCommandLineOption PictureOutOption();
inline constexpr QSize kPlotPictureSize{960, 640};

// The button row of a chart window: "Save Picture..." (SavePicture), "Print..."
// (PrintChart), "Preview" (PreviewChart), "PDF..." (ExportPdf) and "Close"
// (CloseChart). `title` names the printed picture and the save dialogs.
QHBoxLayout* MakeChartButtons(QWidget* window, QChartView* view, const QString& title);

}  // namespace common::ui
