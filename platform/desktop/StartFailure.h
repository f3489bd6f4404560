#pragma once

#include <QString>
#include <QStringList>

// Why the toolkit could not start, in one line: the X display or Wayland
// compositor it could not reach, or the platform it could not find or load,
// with the reason the system gives for it and the platforms there are. The
// toolkit itself blames no plugin being usable in every one of these cases.
// `fatal` is its last word, `said` what it said before it.
QString StartFailure(const QString& fatal, const QStringList& said);
