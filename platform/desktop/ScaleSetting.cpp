/*
 * Moves Qt's two scale variables out of the environment into file-local strings, from which a
 * screen's factor is later worked out as the general value times the screen's own.
 */
#include "platform/desktop/ScaleSetting.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>

namespace {

QString allScreens;
QString eachScreen;

double Positive(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && value > 0 ? value : 1.0;
}

} // namespace

void TakeOverScaleSettings() {
    allScreens = qEnvironmentVariable("QT_SCALE_FACTOR");
    eachScreen = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

double ScaleSettingFor(const QScreen& screen) {
    double own = 1.0;
    const QStringList entries = eachScreen.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const qsizetype index = QGuiApplication::screens().indexOf(&screen);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype equals = entries[i].indexOf(QLatin1Char('='));
        // An entry without "=" belongs to the screen at its position, so in "1;2" the second
        // screen gets 2; one with "=" goes by the screen's name.
        if (equals < 0 ? i == index : entries[i].left(equals) == screen.name()) {
            own = Positive(entries[i].mid(equals + 1));
            break;
        }
    }
    return Positive(allScreens) * own;
}
