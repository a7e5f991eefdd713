#pragma once
// A small generated icon per program: a coloured rounded square with the
// program's initial, drawn at the usual icon sizes.

#include <QIcon>
#include <QString>

namespace common::ui {

// `program` is the executable's name ("kilnar", "tensa", ...), any case. Each
// program of the suite has its own colour; any other name gets a grey square
// with its first letter.
QIcon ProgramIcon(const QString& program);

}  // namespace common::ui
