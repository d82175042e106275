// SPDX-License-Identifier: GPL-3.0-or-later
// The map window's picture for a sample of routes, as PNG files into a
// folder: two builds' folders compared byte for byte (bench/kartenbilder.sh)
// show whether a change of the drawing changed what the window shows.
// Usage: kartenbilder ORDNER

#include "Landkarte.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

using namespace grosskreis;

struct Fall {
    const char* name;
    Punkt von;
    Punkt nach;
    const char* vonName;
    const char* nachName;
};

const Fall kFaelle[] = {
    {"speyer_berlin", {49.3058, 8.4531}, {52.5167, 13.4}, "Speyer", "Berlin"},
    {"tokio_sf", {35.6833, 139.6833}, {37.7833, -122.4167}, "NRT", "SFO"},
    {"ueber_den_pol", {60, 10}, {55, -170}, "", ""},
    {"nordpol", {80, 20}, {90, 0}, "A", "Pol"},
    {"gegenpunkte", {10, 20}, {-10, -160}, "", ""},
    {"kurz", {49.3058, 8.4531}, {49.31, 8.46}, "Speyer", "Dom"},
    {"sydney_london", {-33.8667, 151.2}, {51.5, -0.1167}, "SYD", "LHR"},
    {"auf_180", {-10, 180}, {30, 180}, "", ""},
};

const QSize kGroessen[] = {{1000, 700}, {420, 300}};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("Aufruf: kartenbilder ORDNER\n", stderr);
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    for (const Fall& f : kFaelle)
        for (const QSize& g : kGroessen) {
            karte::Landkarte karte;
            karte.resize(g);
            karte.setzeRoute(Route::ausGrad(f.von, f.nach));
            karte.setzeOrtsnamen(QString::fromUtf8(f.vonName), QString::fromUtf8(f.nachName));
            QFile datei(
                ordner.filePath(QStringLiteral("%1_%2x%3.png").arg(f.name).arg(g.width()).arg(g.height())));
            if (!datei.open(QIODevice::WriteOnly) || datei.write(karte.alsPng(1)) <= 0)
                return 1;
        }
    return 0;
}
