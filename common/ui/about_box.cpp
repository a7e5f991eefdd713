/*
 * Builds and shows the about box: a non-modal window with an icon, the title, the version, a
 * wrapped description, a fixed credit line and an OK button. ShowAboutBox first searches the
 * top-level widgets for a box with the same object name that is still loaded, and shows and raises
 * it. Only when none is found does it build a new one. Closing the box by OK, Escape or the window
 * frame sets its unloading flag in closeEvent. From then on a later call builds a fresh box, even
 * while Qt has not yet deleted the old one.
 */
#include "common/ui/about_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace common::ui {

// The fixed credit shown at the bottom of every about box.
QString AboutDisclaimer() {
  return QStringLiteral("Developed by Marten J. Solberg, Ph.D., P.E., Varkel Consultants");
}

namespace {

constexpr int kTextWidth = 380;  // the column of the texts right of the icon

// The loaded box. Closing it (OK, Escape or the window frame) unloads it:
// from then on it no longer counts as loaded, and Qt deletes it.
class AboutBox : public QWidget {
 public:
  // Qt::Window makes the box a window of its own even when it has an owner, while the owner still
  // deletes it with itself.
  AboutBox(const AboutTexts& texts, QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(texts.formName);
    setWindowTitle(texts.caption);
    // This attribute makes Qt delete the box after it closes. Loaded() turns false earlier, in
    // closeEvent.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    // Icon choice: the texts' own icon, else the application's window icon, else ProgramIcon of
    // the title's first word. For example, "Steam Properties Calculator" gives "Steam".
    const QIcon icon = !texts.icon.isNull()                  ? texts.icon
                       : !QApplication::windowIcon().isNull() ? QApplication::windowIcon()
                                                              : ProgramIcon(texts.title.section(QLatin1Char(' '), 0, 0));
    setWindowIcon(icon);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(icon.pixmap(48, 48));
    // The 52 px label leaves a 2 px border around the 48 px pixmap.
    picIcon->setFixedSize(52, 52);
    picIcon->setAlignment(Qt::AlignCenter);

    auto* lblTitle = NewLabel(QStringLiteral("lblTitle"), texts.title);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    // The title is drawn 1.4 times the label's default size; for example, 9 pt becomes 12.6 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    lblTitle->setFont(titleFont);
    QLabel* lblVersion = NewLabel(QStringLiteral("lblVersion"), texts.version);
    QLabel* description = NewLabel(QStringLiteral("lblDescription"), texts.description);
    FixWrappedWidth(description, kTextWidth);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1(1)"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    QLabel* disclaimer = NewLabel(QStringLiteral("lblDisclaimer"), AboutDisclaimer());
    // The credit is 340 px wide, 40 px narrower than the text column, because it shares the bottom
    // row with the OK button.
    FixWrappedWidth(disclaimer, kTextWidth - 40);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdOK->setMinimumWidth(84);
    // OK and Escape both go through close(), so both pass through closeEvent and unload the box.
    QObject::connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 12);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    // The icon spans the title, version and description rows in column 0. Row 3 holds nothing and
    // only keeps a 6 px gap above the separator.
    grid->addWidget(picIcon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(description, 2, 1);
    grid->setRowMinimumHeight(3, 6);
    grid->addWidget(line, 4, 0, 1, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(disclaimer, 1, Qt::AlignVCenter);
    bottom->addWidget(cmdOK, 0, Qt::AlignBottom);
    grid->addLayout(bottom, 5, 0, 1, 2);
    // SetFixedSize pins the window to its layout's size hint. That is why wrapped labels get the
    // height they need as a minimum beforehand.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    cmdOK->setFocus();
  }

  bool Loaded() const { return !unloading_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Set before the base handler runs, so the box stops counting as loaded at once, while its
    // deferred delete may still be pending.
    unloading_ = true;
    QWidget::closeEvent(event);
  }

 private:
  QLabel* NewLabel(const QString& name, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    // Plain text, so characters in the texts are never read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    return label;
  }

  // A word-wrapped label of fixed width and the height its text needs, so the
  // window's fixed size never clips it.
  static void FixWrappedWidth(QLabel* label, int width) {
    // Word wrap is turned on first so that heightForWidth counts the wrapped lines at this width.
    label->setWordWrap(true);
    label->setFixedWidth(width);
    label->setMinimumHeight(label->heightForWidth(width));
  }

  bool unloading_ = false;
};

// Finds a still-loaded box by object name among the top-level widgets. A closing box awaiting
// deletion is skipped, so two boxes with one name can exist briefly.
AboutBox* LoadedBox(const QString& formName) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = dynamic_cast<AboutBox*>(widget);
    if (box != nullptr && box->Loaded() && box->objectName() == formName) return box;
  }
  return nullptr;
}

}  // namespace

QWidget* ShowAboutBox(const AboutTexts& texts, QWidget* owner) {
  AboutBox* box = LoadedBox(texts.formName);
  if (box == nullptr) box = new AboutBox(texts, owner);
  // A minimized box is restored first, then shown, raised and activated, so a box that is already
  // open comes to the front.
  if (box->isMinimized()) box->showNormal();
  box->show();
  box->raise();
  box->activateWindow();
  return box;
}

// The overload for a box with no owner.
QWidget* ShowAboutBox(const AboutTexts& texts) { return ShowAboutBox(texts, nullptr); }

}  // namespace common::ui
