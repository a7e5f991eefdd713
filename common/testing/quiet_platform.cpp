#include "common/testing/quiet_platform.h"

#include <QString>
#include <QtGlobal>

namespace common::testing {

namespace {

QtMessageHandler previous = nullptr;

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (previous != nullptr) previous(type, context, message);
}

}  // namespace

void QuietOffscreenWarnings() {
  QtMessageHandler old = qInstallMessageHandler(Handler);
  if (old != Handler) previous = old;
}

}  // namespace common::testing
