#include "enthalpy/ui/help_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace enthalpy::ui {

namespace {

const char kHelpText[] =
    "ENTHALPY calculates the total enthalpy of a gas mixture of known composition; the mean specific heat of "
    "the mixture; and of any one component and the enthalpy contribution of any one component relative to a "
    "reference temperature of 15.5 Deg C (60 Deg F). The calculation uses three-constant specific heat "
    "functions.  Latent heat effects (associated with any water vapor content) can be included or excluded "
    "from the enthalpy calculation.\n\n"
    "To use ENTHALPY, enter the number of kilogram mols (or pound mols) of each of the listed gases, and the "
    "upper temperature limit.  By default, the calculations are in Metric units but English units can also be "
    "selected.  The check-box on the right side of the form should be checked if latent heat effects are to be "
    "included.";

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HELP"));
  setWindowTitle(QStringLiteral("Using Enthalpy"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::ApplicationModal);

  auto* label1 = new QLabel(QStringLiteral("How to use ENTHALPY"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  QFont headingFont = label1->font();
  headingFont.setBold(true);
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
  label1->setFont(headingFont);
  label1->setAlignment(Qt::AlignCenter);

  auto* label2 = new QLabel(QString::fromLatin1(kHelpText), this);
  label2->setObjectName(QStringLiteral("Label2"));
  label2->setWordWrap(true);
  label2->setTextFormat(Qt::PlainText);
  label2->setMinimumWidth(label2->fontMetrics().averageCharWidth() * 70);

  auto* command1 = new QPushButton(QStringLiteral("Close"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  command1->setDefault(true);
  connect(command1, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(command1);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 14, 18, 14);
  layout->setSpacing(12);
  layout->addWidget(label1);
  layout->addWidget(label2);
  layout->addLayout(buttons);
}

}  // namespace enthalpy::ui
