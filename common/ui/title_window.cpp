#include "common/ui/title_window.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

namespace common::ui {

QString TitleCredit() {
  return QString(30, ' ') + QStringLiteral("Developed by") + QString(55, ' ') + QStringLiteral("Varkel Consultants") +
         QString(26, ' ') + QStringLiteral("2009");
}

namespace {

const QColor kBandColour(255, 255, 224);
constexpr int kBandPadding = 28;  // blank space left and right of a band's text

// A band whose caption is shown in several lines, broken at every run of two or
// more blanks (the credit caption relies on its blanks to wrap that way). The
// caption itself stays exactly as given.
class LineBrokenBand : public QLabel {
 public:
  using QLabel::QLabel;

  QStringList Lines() const {
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    return text().split(blanks, Qt::SkipEmptyParts);
  }

  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    int width = 0;
    const QStringList lines = Lines();
    for (const QString& line : lines) width = qMax(width, metrics.horizontalAdvance(line));
    const int count = qMax(1, static_cast<int>(lines.size()));
    return {width + 2 * kBandPadding, count * metrics.lineSpacing() + 2 * margin() + 12};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    const QStringList lines = Lines();
    int y = (height() - static_cast<int>(lines.size()) * metrics.lineSpacing()) / 2;
    for (const QString& line : lines) {
      painter.drawText(QRect(0, y, width(), metrics.lineSpacing()), Qt::AlignHCenter | Qt::AlignVCenter, line);
      y += metrics.lineSpacing();
    }
  }
};

QFont BandFont(const QString& family, int points) {
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(points);
  font.setBold(true);
  return font;
}

void StyleBand(QLabel* band, const QFont& font) {
  band->setFont(font);
  band->setTextFormat(Qt::PlainText);
  band->setAlignment(Qt::AlignCenter);
  band->setAutoFillBackground(true);
  QPalette palette = band->palette();
  palette.setColor(QPalette::Window, kBandColour);
  palette.setColor(QPalette::WindowText, Qt::black);
  band->setPalette(palette);
  band->setContentsMargins(kBandPadding, 6, kBandPadding, 6);
  band->setMinimumHeight(QFontMetrics(font).lineSpacing() + 12);  // also for the empty top band
}

}  // namespace

TitleWindow::TitleWindow(const TitleTexts& texts, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TITLE"));
  setWindowTitle(texts.windowTitle);
  if (!texts.icon.isNull()) setWindowIcon(texts.icon);

  for (int i = 0; i < 4; ++i) {
    labels_[i] = i == 3 ? new LineBrokenBand(this) : new QLabel(this);
    labels_[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
  }
  const QString sans = QStringLiteral("Sans Serif");
  const QString arial = QStringLiteral("Arial");
  StyleBand(labels_[2], BandFont(sans, 24));
  StyleBand(labels_[0], BandFont(arial, texts.namePointSize));
  StyleBand(labels_[1], BandFont(arial, 18));
  StyleBand(labels_[3], BandFont(sans, 12));
  labels_[0]->setText(texts.nameCaption);
  labels_[1]->setText(texts.subtitle);
  labels_[3]->setText(TitleCredit());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(0);
  const int order[4] = {2, 0, texts.creditBeforeSubtitle ? 3 : 1, texts.creditBeforeSubtitle ? 1 : 3};
  for (int index : order) layout->addWidget(labels_[index]);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  timer_ = new ActionTimer(QStringLiteral("Timer1"), this);
  timer_->SetInterval(1000);
  timer_->SetEnabled(true);

  adjustSize();
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

}  // namespace common::ui
