/*
 * Tests the about box, the title window and the program icons by building them on the offscreen
 * platform and checking object names, fonts, geometry and timer behaviour. The about box tests
 * rely on its unload rule: closing the box marks it as no longer loaded at once, and the deferred
 * delete that follows removes it later. FlushDeletes forces those deletes to run inside a test.
 * The title window tests reach its four bands through Label1(i) and its timer through Timer1().
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <set>

#include "common/ui/about_box.h"
#include "common/ui/program_icon.h"
#include "common/ui/services.h"
#include "common/ui/title_window.h"

namespace {

using common::ui::TitleWindow;

// Runs pending deferred deletes now, without an event loop, so a window deleted on close is really
// gone before the next check.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The version line is padded by 22 blanks on each side, and the description is long enough to
// wrap. The null icon makes the box pick its own icon.
common::ui::AboutTexts SteamLikeTexts() {
  const QString gap(22, ' ');
  return {QStringLiteral("Aboutbox"), QStringLiteral("About Steam"), QStringLiteral("Steam Properties Calculator"),
          gap + QStringLiteral("Version 2.0") + gap + QStringLiteral("June 5, 2009"),
          QStringLiteral("STEAM generates estimates of a range of important steam properties at input conditions of "
                         "pressure and temperature"),
          QIcon()};
}

// A label shows all of its text: wide enough for one line, or tall enough for its wrapped lines.
void ExpectNotClipped(const QLabel* label) {
  if (label->wordWrap()) {
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->objectName().toStdString();
  } else {
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
  }
}

TEST(AboutBox, ShowsTextsUnclippedAndReopensAfresh) {
  QPointer<QWidget> box = common::ui::ShowAboutBox(SteamLikeTexts());
  ASSERT_TRUE(box);
  EXPECT_EQ(box->objectName(), QStringLiteral("Aboutbox"));
  EXPECT_EQ(box->windowModality(), Qt::NonModal);
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(box->findChild<QLabel*>(QStringLiteral("lblDescription"))->wordWrap());
  // The texts carry a null icon, so this pixmap comes from the application icon or from
  // ProgramIcon.
  EXPECT_FALSE(box->findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull());
  for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"}) {
    ExpectNotClipped(box->findChild<QLabel*>(QString::fromLatin1(name)));
  }
  const QString credit = box->findChild<QLabel*>(QStringLiteral("lblDisclaimer"))->text();
  EXPECT_TRUE(credit.startsWith(QStringLiteral("Developed by ")));
  EXPECT_TRUE(credit.endsWith(QStringLiteral("Varkel Consultants")));

  // While the box is loaded, a second call returns the same widget instead of building another.
  EXPECT_EQ(common::ui::ShowAboutBox(SteamLikeTexts()), box.data()) << "a loaded box is raised, not doubled";

  box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  EXPECT_FALSE(box->isVisible());
  // The closed box still exists until deferred deletes run, but it no longer counts as loaded, so
  // this call builds a new box.
  QWidget* reopened = common::ui::ShowAboutBox(SteamLikeTexts());  // before the old one is deleted
  EXPECT_NE(reopened, box.data());
  FlushDeletes();
  EXPECT_TRUE(box.isNull()) << "OK unloads the box";
  // The reopened box has no owner and is not closed, so the test deletes it itself.
  delete reopened;
}

// With an owner, the box is still a window of its own. Deleting the owner deletes the box at once,
// with no deferred delete needed.
TEST(AboutBox, OwnedBoxGoesWithItsOwner) {
  auto* owner = new QWidget;
  QPointer<QWidget> box = common::ui::ShowAboutBox(SteamLikeTexts(), owner);
  EXPECT_TRUE(box->isWindow());
  delete owner;
  EXPECT_TRUE(box.isNull());
}

TEST(TitleWindow, BandsStackInOrderWithOneEdgeAndWidth) {
  // order lists the band indices from top to bottom. Band 2 is on top and the name band 0 comes
  // next. With creditBeforeSubtitle set, the credit band 3 sits above the subtitle band 1.
  const struct {
    bool creditBeforeSubtitle;
    int namePoints;
    int order[4];
  } cases[] = {{true, 30, {2, 0, 3, 1}}, {false, 36, {2, 0, 1, 3}}};
  for (const auto& c : cases) {
    common::ui::TitleTexts texts;
    texts.windowTitle = QStringLiteral("Title");
    texts.nameCaption = QStringLiteral("      Molecular       Weight");
    texts.namePointSize = c.namePoints;
    texts.creditBeforeSubtitle = c.creditBeforeSubtitle;
    texts.subtitle = QStringLiteral("Molecular Weight Calculator");
    TitleWindow window(texts);
    window.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(window.objectName(), QStringLiteral("TITLE"));
    const int points[4] = {c.namePoints, 18, 24, 12};
    for (int i = 0; i < 4; ++i) {
      const QLabel* band = window.Label1(i);
      EXPECT_EQ(band->objectName(), QStringLiteral("Label1(%1)").arg(i));
      EXPECT_TRUE(band->font().bold());
      EXPECT_EQ(band->font().pointSize(), points[i]);
      EXPECT_EQ(band->palette().color(QPalette::Window), QColor(255, 255, 224));
      EXPECT_TRUE(band->autoFillBackground());
      EXPECT_EQ(band->x(), window.Label1(0)->x());
      EXPECT_EQ(band->width(), window.Label1(0)->width());
      EXPECT_GE(band->width(), band->sizeHint().width()) << "band " << i << " clipped";
    }
    for (int k = 1; k < 4; ++k) {
      EXPECT_LT(window.Label1(c.order[k - 1])->y(), window.Label1(c.order[k])->y());
    }
    const QLabel* credit = window.Label1(3);
    EXPECT_EQ(credit->text(), common::ui::TitleCredit());
    EXPECT_GE(credit->height(), 3 * QFontMetrics(credit->font()).lineSpacing()) << "the credit shows three lines";
    EXPECT_TRUE(window.Timer1()->Enabled());
    EXPECT_EQ(window.Timer1()->Interval(), 1000);
    // StopTimer only disables the timer; the window stays open.
    window.StopTimer();
    EXPECT_FALSE(window.Timer1()->Enabled());
  }
}

// Timers must run by themselves when the harness is not driving them. The test waits up to 5 s for
// a tick at the 1000 ms interval. After StopTimer it waits 1.3 s, longer than one interval, and
// expects no further tick.
TEST(TitleWindow, TimerFiresByItselfOutsideTheHarness) {
  ASSERT_TRUE(common::ui::CurrentServices().timersRun);
  TitleWindow window(common::ui::TitleTexts{});
  int ticks = 0;
  QObject::connect(window.Timer1(), &common::ui::ActionTimer::Tick, [&ticks] { ++ticks; });
  EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks > 0; }, 5000));
  window.StopTimer();
  const int stopped = ticks;
  QTest::qWait(1300);
  EXPECT_EQ(ticks, stopped);
}

TEST(TitleWindow, CreditCaptionKeepsItsBlanks) {
  const QString credit = common::ui::TitleCredit();
  // The blanks are kept exactly: 30 before the first part, then 55, then 26 between the later
  // parts.
  EXPECT_EQ(credit, QString(30, ' ') + "Developed by" + QString(55, ' ') + "Varkel Consultants" + QString(26, ' ') + "2009");
}

// Samples one pixel left of the letter on each 32 px icon. The five program names and "other" must
// give six different colours.
TEST(ProgramIcon, EachProgramHasItsOwnColour) {
  std::set<QRgb> colours;
  for (const char* program : {"kilnar", "tensa", "steam", "massel", "enthalpy", "other"}) {
    const QIcon icon = common::ui::ProgramIcon(QString::fromLatin1(program));
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(32, 32).toImage();
    colours.insert(image.pixel(4, 16));  // left of the letter
  }
  EXPECT_EQ(colours.size(), 6u);
}

}  // namespace
